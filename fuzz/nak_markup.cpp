// Parses the input as rich-text markup into a narrow rich-text node (CJK font when Debian's
// is installed, so that text runs are measured and wrapped), lays it out in both styles and
// changes its opacity, so that no markup can crash the parser or the row flow or keep the
// wrap from ending.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/text/labelttf.h"
#include "nak2000/richtext/ccmediatext.h"

namespace {
const char* const kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool fontSet = [] {
        if (engine::FileUtils::getInstance()->isFileExist(kFont))
            engine::LabelTTF::setDefaultFontFile(kFont);
        return true;
    }();
    (void)fontSet;
    // Long inputs only make the run slow: the layout is quadratic in a line's length.
    const std::string markup(reinterpret_cast<const char*>(data), size < 4096 ? size : 4096);
    CCMediaText* media = CCMediaText::create(engine::Size(37, 50), static_cast<int>(size % 3));
    media->setMaxParagraphs(4);
    media->pareseScript(markup);
    media->setStyle(1);
    media->layOut();
    media->setOpacity(128);
    media->addClickLayer();
    media->fitMinSize();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
