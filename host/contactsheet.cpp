/*
 * Turns the list's text into SheetCell records (parseSheetList), then lays these out in a grid and
 * saves it as a picture (drawContactSheet). The background is cleared once; after that each cell
 * has its own begin and end on the one render texture, between which drawCell paints the picture,
 * the frame and the band's texts. The nodes join no scene: they are visited directly with the
 * director's renderer and let go when the autorelease pool is drained after the cell. A bad list
 * line ends the reading, while an unreadable picture costs only its own cell and is reported at
 * the end.
 */
#include "host/contactsheet.h"

#include <sstream>

#include "app/appstartup.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/render/rendertexture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"

namespace host {

namespace {

// The frame of a failed thumbnail, in pixels, drawn inside its cell.
constexpr int kFrameWidth = 4;
constexpr float kLabelSize = 12.0f;

// Splits at every tab and keeps empty fields: "a", tab, tab, "b" gives three parts with an empty
// middle one. A line that ends in a tab therefore still has its last field, so an empty NOTE
// counts towards the four that parseSheetList needs.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        parts.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

// A one-line label, its top-left corner at (x, top), narrowed to `width` when it is wider.
void drawLabel(engine::Renderer* renderer, const std::string& text, const engine::Color3B& colour,
               float x, float top, float width) {
    if (text.empty()) return;
    engine::LabelTTF* label = engine::LabelTTF::create(text, kDefaultFontFile, kLabelSize);
    if (label == nullptr) return;
    const float measured = label->getContentSize().width;
    // Only the width is squeezed, so the text keeps its height: a label measuring 200 in a width
    // of 150 is scaled by 0.75.
    if (measured > width) label->setScaleX(width / measured);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0.0f, 1.0f));
    label->setPosition(x, top);
    label->visit(renderer, engine::AffineTransform::identity());
}

void drawBox(engine::Renderer* renderer, const engine::Color4B& colour, float x, float y, float w,
             float h) {
    engine::ColorLayer* box = engine::ColorLayer::create(colour, w, h);
    box->setPosition(x, y);
    box->visit(renderer, engine::AffineTransform::identity());
}

// One cell whose thumbnail's lower-left corner is at (x, y): the picture, its frame, its band.
bool drawCell(engine::Renderer* renderer, const SheetCell& cell, float x, float y, int thumbWidth,
              int thumbHeight, std::string& error) {
    const float w = static_cast<float>(thumbWidth);
    const float h = static_cast<float>(thumbHeight);
    // The grey goes down first, so a picture given for such a cell would cover it.
    if (cell.state == SheetCell::State::NotBuilt)
        drawBox(renderer, {128, 128, 128, 255}, x, y, w, h);
    if (!cell.picture.empty()) {
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        engine::Texture2D* texture = cache->addImage(cell.picture);
        if (texture == nullptr) {
            error = "cannot read " + cell.picture;
            drawBox(renderer, {0, 0, 0, 255}, x, y, w, h);
        } else {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            const engine::Size size = sprite->getContentSize();
            sprite->setAnchorPoint(engine::Point(0.0f, 0.0f));
            // Each axis has its own factor, so the picture fills the thumbnail exactly even when
            // its proportions differ: 960 pixels shown in 240 give 0.25. An empty size keeps the
            // scale at 1 instead of dividing by zero.
            sprite->setScaleX(size.width > 0 ? w / size.width : 1.0f);
            sprite->setScaleY(size.height > 0 ? h / size.height : 1.0f);
            sprite->setPosition(x, y);
            sprite->visit(renderer, engine::AffineTransform::identity());
            // Removed from the cache straight after drawing; otherwise the cache would hold every
            // screenshot of the run at full size.
            cache->removeTexture(texture);
        }
    }
    if (cell.state == SheetCell::State::Failed) {
        const engine::Color4B red{230, 20, 20, 255};
        const float f = static_cast<float>(kFrameWidth);
        drawBox(renderer, red, x, y, w, f);
        drawBox(renderer, red, x, y + h - f, w, f);
        drawBox(renderer, red, x, y, f, h);
        drawBox(renderer, red, x + w - f, y, f, h);
    }
    const float top = y;  // the band starts below the thumbnail
    drawLabel(renderer, cell.label, {240, 240, 240}, x + 3.0f, top - 1.0f, w - 6.0f);
    const engine::Color3B noteColour = cell.state == SheetCell::State::Failed
                                           ? engine::Color3B{255, 80, 80}
                                           : engine::Color3B{160, 160, 160};
    // The note starts 1 + 12 + 4 = 17 pixels below the thumbnail, under the label's line and
    // inside the 36 of the band.
    drawLabel(renderer, cell.note, noteColour, x + 3.0f, top - 1.0f - kLabelSize - 4.0f, w - 6.0f);
    return error.empty();
}

}  // namespace

bool parseSheetList(const std::string& source, std::vector<SheetCell>& cells, std::string& error) {
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Empty lines are skipped but still counted, so the number in an error matches the one an
        // editor shows.
        ++number;
        if (line.empty()) continue;
        const std::vector<std::string> parts = fields(line);
        if (parts.size() != 4) {
            error = "line " + std::to_string(number) + ": needs PICTURE, STATE, LABEL and NOTE";
            return false;
        }
        SheetCell cell;
        cell.picture = parts[0] == "-" ? std::string() : parts[0];
        if (parts[1] == "ok") {
            cell.state = SheetCell::State::Ok;
        } else if (parts[1] == "failed") {
            cell.state = SheetCell::State::Failed;
        } else if (parts[1] == "not built") {
            cell.state = SheetCell::State::NotBuilt;
        } else {
            error = "line " + std::to_string(number) + ": the state is \"ok\", \"failed\" or " +
                    "\"not built\"";
            return false;
        }
        cell.label = parts[2];
        cell.note = parts[3];
        // Cells are appended to what the caller passed in, and those read before a bad line stay
        // there when the result is false.
        cells.push_back(cell);
    }
    return true;
}

bool drawContactSheet(const std::vector<SheetCell>& cells, int thumbWidth, int thumbHeight,
                      int columns, const std::string& path, std::string& error) {
    if (columns <= 0) {
        error = "no columns";
        return false;
    }
    // Rounds up, so a last row that is not full still gets its place: 13 cells in 12 columns give
    // (13 + 11) / 12 = 2 rows. An empty list still makes a sheet one row high.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int cellHeight = thumbHeight + kBandHeight;
    const int width = columns * thumbWidth;
    const int height = (rows > 0 ? rows : 1) * cellHeight;
    engine::RenderTexture* sheet = engine::RenderTexture::create(width, height);
    if (sheet == nullptr) {
        error = "no render texture of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // The drain after each cell would otherwise free the sheet along with the cell's nodes. Every
    // way out below therefore has to release it.
    sheet->retain();
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    bool drawn = sheet->beginWithClear(0.08f, 0.08f, 0.1f, 1.0f);
    if (drawn) sheet->end();
    // One cell at a time, so that no more than one picture is in memory.
    for (size_t i = 0; drawn && i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const float x = static_cast<float>(column * thumbWidth);
        // The texture's origin is its lower-left corner; row 0 is the top one.
        const float y = static_cast<float>(height - row * cellHeight - thumbHeight);
        if (!sheet->begin()) {
            drawn = false;
            break;
        }
        std::string cellError;
        drawCell(renderer, cells[i], x, y, thumbWidth, thumbHeight, cellError);
        sheet->end();
        engine::AutoreleasePool::shared().drain();
        // Only the first unreadable picture is named. The result at the end is taken from this
        // text, so the caller has to pass `error` in empty.
        if (!cellError.empty() && error.empty()) error = cellError;
    }
    if (!drawn) {
        sheet->release();
        error = "the renderer cannot draw into a texture";
        return false;
    }
    engine::Image* image = sheet->newImage();
    sheet->release();
    if (image == nullptr) {
        error = "the sheet cannot be read back";
        return false;
    }
    const bool saved = image->saveToPNG(path);
    image->release();
    engine::AutoreleasePool::shared().drain();
    if (!saved) {
        error = "cannot write " + path;
        return false;
    }
    // A picture that could not be read leaves a black cell; the sheet is still written.
    return error.empty();
}

}  // namespace host
