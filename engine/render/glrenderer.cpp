/*
 * Batches quads and triangles on the CPU and turns them into GL draw calls against the frame or a
 * render texture. drawQuads and drawTriangles append to one vertex list and one index list through
 * openBatch; flush issues the single draw, empties both lists and lets go of the texture. Pushing
 * or popping a target, changing the scissor box, clearing and reading pixels flush first, so that
 * waiting geometry is drawn under the state it was recorded with. Targets form a stack with
 * current_ on top of pushed_, and a new projection reaches a program only when flush next uses it.
 */
#include "engine/render/glrenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/glprogram.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "engine/render/texture2d.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

// Indices are 16 bits wide, as every GL ES 2.0 device can draw them.
constexpr std::size_t kMaxBatchVertices = 65536;

// Halves round away from zero: 20.5 gives 21 and -20.5 gives -21.
int roundToPixel(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

GLRenderer::GLRenderer(GLView* view) : view_(view) {
    // Both of these must build, because programFor falls back to them when another effect fails.
    ready_ = programFor(ShaderEffect::Own, false) && programFor(ShaderEffect::Own, true);
    GLuint white = 0;
    // Batches without a texture bind this single white texel, so they run through the same
    // programs as textured ones.
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    whiteTexture_ = white;
    // Room for 1024 quads at 4 vertices and 6 indices each before the lists have to grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    current_ = frameTarget();
}

GLRenderer::~GLRenderer() {
    for (Target& target : pushed_) {
        if (target.texture) target.texture->release();
    }
    if (current_.texture) current_.texture->release();
    // The batch holds its reference only while indices are waiting; after a flush batchState_
    // still names the texture but no longer owns it.
    if (batchState_.texture && !indices_.empty()) batchState_.texture->release();
    // Texture names are per context, so deleting under another view's context could hit an
    // unrelated texture there.
    if (GLView::getCurrent() == view_ && whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

// Builds a program on first use and caches it. A failure is remembered too, so a broken effect is
// compiled and logged once and not again at each flush. The fallback recurses at most once, since
// Own itself ends in null.
GLProgram* GLRenderer::programFor(ShaderEffect effect, bool alphaOnly) {
    int e = static_cast<int>(effect);
    int a = alphaOnly ? 1 : 0;
    if (!programs_[e][a] && !programFailed_[e][a]) {
        std::unique_ptr<GLProgram> program(new GLProgram);
        if (program->initForEffect(effect, alphaOnly)) {
            programs_[e][a] = std::move(program);
        } else {
            programFailed_[e][a] = true;
        }
    }
    if (programs_[e][a]) return programs_[e][a].get();
    // An effect that failed to build draws with the node's own shader.
    return effect == ShaderEffect::Own ? nullptr : programFor(ShaderEffect::Own, alphaOnly);
}

// --- Targets ---

GLRenderer::Target GLRenderer::frameTarget() const {
    Director* director = Director::getInstance();
    Target target;
    target.framebuffer = view_->getFramebuffer();
    target.pixelsWide = view_->getFrameWidth();
    target.pixelsHigh = view_->getFrameHeight();
    Size frame = director->getFrameSize();
    Rect viewport = director->getViewportRect();
    Size points = director->getWinSize();
    if (frame.width <= 0 || frame.height <= 0 || viewport.size.width <= 0 ||
        viewport.size.height <= 0 || points.width <= 0 || points.height <= 0) {
        // The director has not been told the frame: draw in pixels over the whole view.
        target.viewportWidth = target.pixelsWide;
        target.viewportHeight = target.pixelsHigh;
        target.points =
            Size(static_cast<float>(target.pixelsWide), static_cast<float>(target.pixelsHigh));
        return target;
    }
    target.viewportX = roundToPixel(viewport.origin.x);
    target.viewportY = roundToPixel(viewport.origin.y);
    // Both edges are rounded and then subtracted, so the right edge lands on its own nearest
    // pixel. With origin 10.4 and width 100.3 the edges are 10 and 111, giving 101 pixels, where
    // rounding the width alone would give 100.
    target.viewportWidth = roundToPixel(viewport.origin.x + viewport.size.width) - target.viewportX;
    target.viewportHeight =
        roundToPixel(viewport.origin.y + viewport.size.height) - target.viewportY;
    target.points = points;
    return target;
}

// Does not flush: a caller with geometry waiting must do so first, or it would be drawn into the
// new target. The points size must not be zero, as the projection divides by it.
void GLRenderer::bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Orthographic: (0, 0) .. (width, height) in points onto clip space.
    std::memset(projection_, 0, sizeof(projection_));
    // With the -1 offsets in elements 12 and 13, a 960 point width maps x = 0 to -1, 480 to 0 and
    // 960 to 1.
    projection_[0] = 2.0f / target.points.width;
    projection_[5] = 2.0f / target.points.height;
    projection_[10] = -1;
    projection_[12] = -1;
    projection_[13] = -1;
    projection_[15] = 1;
    // Marks the matrix held by each program as stale. The count starts at 0, as do the programs'
    // records, so the first bind already forces an upload.
    ++projectionVersion_;
}

bool GLRenderer::pushRenderTarget(Texture2D* target) {
    if (!target || !target->isRenderTarget()) {
        log("[GLRenderer::pushRenderTarget] refused a texture that is not a render target");
        return false;
    }
    // The waiting geometry belongs to the target being left, so it is drawn before the framebuffer
    // changes.
    flush();
    GLuint framebuffer = target->prepareFramebuffer();
    if (!framebuffer) {
        log("[GLRenderer::pushRenderTarget] no framebuffer for the %dx%d target",
            target->getPixelsWide(), target->getPixelsHigh());
        return false;
    }
    // The box is in points of the target being left and would clip the wrong area in the new one.
    // It is saved, switched off here, and travels in the new entry until the pop.
    bool scissorOn = isScissorEnabled();
    Rect scissor = getScissorRect();
    restoreScissor(false, Rect());
    pushed_.push_back(current_);
    // Keeps the texture alive while it is drawn into, even if its owner lets go; popRenderTarget
    // gives the reference back.
    target->retain();
    Target next;
    next.texture = target;
    next.framebuffer = framebuffer;
    next.pixelsWide = target->getPixelsWide();
    next.pixelsHigh = target->getPixelsHigh();
    next.viewportWidth = next.pixelsWide;
    next.viewportHeight = next.pixelsHigh;
    next.points = target->getContentSize();
    next.belowScissorEnabled = scissorOn;
    next.belowScissor = scissor;
    current_ = next;
    bindTarget(current_);
    return true;
}

void GLRenderer::popRenderTarget() {
    if (pushed_.empty()) {
        log("[GLRenderer::popRenderTarget] refused: no render target was pushed");
        return;
    }
    flush();
    restoreScissor(false, Rect());
    // A non-empty stack means current_ came from a push, so its texture is not null.
    Target finished = current_;
    current_ = pushed_.back();
    pushed_.pop_back();
    // Outside a render target the frame follows the director, which may have changed.
    if (pushed_.empty() && !current_.texture) current_ = frameTarget();
    bindTarget(current_);
    // Comes after current_ is replaced, because setGLScissor converts the box with the viewport
    // and points of the current target.
    restoreScissor(finished.belowScissorEnabled, finished.belowScissor);
    // Last, as this may be the final reference to the texture whose framebuffer was just in use.
    finished.texture->release();
}

void GLRenderer::frameResized() {
    // Nothing is lost by returning here: the pop that empties the stack reads the frame afresh.
    if (!pushed_.empty()) return;
    flush();
    current_ = frameTarget();
    bindTarget(current_);
    // The box in points is unchanged, but its pixels depend on the viewport that has just moved.
    setGLScissor(isScissorEnabled(), getScissorRect());
}

// --- The frame ---

void GLRenderer::beginFrame() {
    if (GLView::getCurrent() != view_) view_->makeCurrent();
    while (!pushed_.empty()) {
        log("[GLRenderer::beginFrame] a render target was left pushed; popped");
        popRenderTarget();
    }
    resetScissor();
    current_ = frameTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, current_.framebuffer);
    // glClear obeys the scissor test, so a box left on would keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, current_.pixelsWide, current_.pixelsHigh);
    // The whole frame, so the letter-box bars are black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    bindTarget(current_);
    // Read once here, so culling cannot switch on or off halfway through a frame.
    optimised_ = Director::getInstance()->isOptimisedRendering();
    drawCalls_ = 0;
    culled_ = 0;
}

void GLRenderer::endFrame() {
    flush();
    while (!pushed_.empty()) {
        log("[GLRenderer::endFrame] a render target was left pushed; popped");
        popRenderTarget();
    }
    // Copied after the flush, so the frame's last batch is counted.
    drawCallsLastFrame_ = drawCalls_;
    culledLastFrame_ = culled_;
}

// --- Geometry ---

bool GLRenderer::isOutside(const Quad& quad) const {
    // Tests the bounding box of the four corners, which also covers rotated or mirrored quads. The
    // test errs towards drawing: a quad that only touches an edge is kept, as is a rotated one
    // whose box overlaps the area while its shape does not. With corners from x = -50 to 0 it
    // stays, from -50 to -1 it goes.
    float minX = std::min(std::min(quad.bl.x, quad.br.x), std::min(quad.tl.x, quad.tr.x));
    float maxX = std::max(std::max(quad.bl.x, quad.br.x), std::max(quad.tl.x, quad.tr.x));
    float minY = std::min(std::min(quad.bl.y, quad.br.y), std::min(quad.tl.y, quad.tr.y));
    float maxY = std::max(std::max(quad.bl.y, quad.br.y), std::max(quad.tl.y, quad.tr.y));
    return maxX < 0 || maxY < 0 || minX > current_.points.width || minY > current_.points.height;
}

void GLRenderer::openBatch(const DrawState& state, std::size_t vertexCount) {
    // 65532 waiting vertices plus a quad make exactly 65536, whose highest index 65535 still fits
    // 16 bits; the next quad starts a new batch.
    if (!indices_.empty() &&
        (state != batchState_ || vertices_.size() + vertexCount > kMaxBatchVertices)) {
        flush();
    }
    // Empty indices mean that no batch is open, so the texture is retained once per batch and
    // flush releases it once. Callers must add indices after this call, or the next one would
    // retain again.
    if (indices_.empty() && state.texture) state.texture->retain();
    batchState_ = state;
}

void GLRenderer::drawQuads(const DrawState& state, const Quad* quads, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Quad& quad = quads[i];
        if (optimised_ && isOutside(quad)) {
            ++culled_;
            continue;
        }
        openBatch(state, 4);
        // Read only after openBatch, which may have flushed and set the list back to zero.
        auto base = static_cast<uint16_t>(vertices_.size());
        vertices_.push_back(quad.bl);
        vertices_.push_back(quad.br);
        vertices_.push_back(quad.tl);
        vertices_.push_back(quad.tr);
        // Two triangles sharing the br-tl diagonal: with base 8 the indices are 8, 9, 10 and 10,
        // 9, 11.
        const uint16_t corners[6] = {0, 1, 2, 2, 1, 3};
        for (uint16_t corner : corners) indices_.push_back(static_cast<uint16_t>(base + corner));
    }
}

void GLRenderer::drawTriangles(const DrawState& state, const Vertex* vertices,
                               std::size_t vertexCount, const uint16_t* indices,
                               std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    // A larger mesh would not fit even an empty batch, and a stray index would shift the triangles
    // of whatever is batched after it.
    if (vertexCount > kMaxBatchVertices || indexCount % 3 != 0) {
        log("[GLRenderer::drawTriangles] refused %zu vertices with %zu indices", vertexCount,
            indexCount);
        return;
    }
    // All indices are checked before anything is appended, so a refused mesh leaves the open batch
    // as it was. An index past the mesh would pick up another draw's vertices.
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) {
            log("[GLRenderer::drawTriangles] refused index %u of %zu vertices", indices[i],
                vertexCount);
            return;
        }
    }
    openBatch(state, vertexCount);
    auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        indices_.push_back(static_cast<uint16_t>(base + indices[i]));
    }
}

void GLRenderer::flush() {
    if (indices_.empty()) return;
    Texture2D* texture = batchState_.texture;
    GLuint name = texture ? texture->prepareForDrawing() : whiteTexture_;
    GLProgram* program = programFor(batchState_.effect, texture && texture->isAlphaOnly());
    // Without a texture name or a program the batch is dropped undrawn, but the lists and the
    // reference are still cleaned up below.
    if (name && program) {
        program->use();
        int e = static_cast<int>(batchState_.effect);
        int a = texture && texture->isAlphaOnly() ? 1 : 0;
        // programFor may have handed back the Own program, so the projection has to be tracked in
        // that program's slot. This relies on Own being effect 0.
        if (!programs_[e][a]) e = 0;
        if (programProjection_[e][a] != projectionVersion_) {
            program->setProjection(projection_);
            programProjection_[e][a] = projectionVersion_;
        }
        program->setPremultiplied(batchState_.blend.src == BlendFunc::kOne);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, name);
        glBlendFunc(batchState_.blend.src, batchState_.blend.dst);
        // The attributes point straight into the vertex list. GL has read the arrays by the time
        // glDrawElements returns, so the lists can be cleared afterwards.
        const Vertex* first = vertices_.data();
        glEnableVertexAttribArray(GLProgram::kPositionAttribute);
        glEnableVertexAttribArray(GLProgram::kColorAttribute);
        glEnableVertexAttribArray(GLProgram::kTexCoordAttribute);
        glVertexAttribPointer(GLProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              &first->x);
        // Normalised, so the colour bytes 0 to 255 reach the shader as 0.0 to 1.0.
        glVertexAttribPointer(GLProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                              sizeof(Vertex), &first->color);
        glVertexAttribPointer(GLProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              &first->u);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT,
                       indices_.data());
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
    // The pointer was taken from batchState_ at the top and is not used after this.
    if (texture) texture->release();
}

// --- Clipping ---

void GLRenderer::applyScissor(bool enabled, const Rect& box) {
    // Geometry batched so far was meant for the old box.
    flush();
    setGLScissor(enabled, box);
}

// Only sets GL state and leaves the batch alone, so callers flush first.
void GLRenderer::setGLScissor(bool enabled, const Rect& box) {
    if (!enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    float scaleX = current_.viewportWidth / current_.points.width;
    float scaleY = current_.viewportHeight / current_.points.height;
    // Edges are rounded separately, so boxes that share an edge in points share it in pixels. At
    // scale 2 with the viewport at 40, an edge at 10.25 gives 20.5, rounds to 21 and lands on 61.
    int x0 = current_.viewportX + roundToPixel(box.getMinX() * scaleX);
    int y0 = current_.viewportY + roundToPixel(box.getMinY() * scaleY);
    int x1 = current_.viewportX + roundToPixel(box.getMaxX() * scaleX);
    int y1 = current_.viewportY + roundToPixel(box.getMaxY() * scaleY);
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes; an inverted box becomes an empty one that clips everything
    // away.
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

// --- Pixels ---

void GLRenderer::clearTarget(const Color4F& color) {
    flush();
    // The clear covers the whole framebuffer, beyond the scissor box and the viewport; the box is
    // put back afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    setGLScissor(isScissorEnabled(), getScissorRect());
}

// Takes x and y in pixels from the bottom left, as GL does, but returns the top row first. The
// output is cleared at once and filled only after a good read, so it is empty on failure.
bool GLRenderer::readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > current_.pixelsWide ||
        y + height > current_.pixelsHigh) {
        log("[GLRenderer::readPixels] box %d,%d %dx%d leaves the %dx%d target", x, y, width, height,
            current_.pixelsWide, current_.pixelsHigh);
        return false;
    }
    flush();
    std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        log("[GLRenderer::readPixels] GL refused the read (error 0x%x)", error);
        return false;
    }
    rgba.resize(bottomUp.size());
    for (int r = 0; r < height; ++r) {
        // For 3 rows, output row 0 comes from GL row 2, row 1 from 1 and row 2 from 0.
        std::memcpy(&rgba[r * row], &bottomUp[(height - 1 - r) * row], row);
    }
    return true;
}

Image* GLRenderer::captureFrame() {
    // Must run while the current target is still bound, since the waiting geometry belongs there.
    flush();
    Target frame = pushed_.empty() ? current_ : pushed_.front();
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    Target saved = current_;
    // readPixels checks its box against current_, so the frame stands in for the duration of the
    // read. The viewport and projection are untouched, which is why only the framebuffer is bound
    // again.
    current_ = frame;
    std::vector<uint8_t> pixels;
    bool read = readPixels(0, 0, frame.pixelsWide, frame.pixelsHigh, pixels);
    current_ = saved;
    glBindFramebuffer(GL_FRAMEBUFFER, current_.framebuffer);
    if (!read) return nullptr;
    // What blending left in the alpha channel is no part of the picture on the screen.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    auto* image = new Image;
    if (!image->initWithRawData(pixels.data(), pixels.size(), frame.pixelsWide, frame.pixelsHigh,
                                false)) {
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

bool GLRenderer::saveScreenshot(const std::string& path) {
    Image* image = captureFrame();
    if (!image) {
        log("[GLRenderer::saveScreenshot] no frame to write to %s", path.c_str());
        return false;
    }
    // The image is autoreleased, so it is not released here.
    return image->saveToPNG(path);
}

}  // namespace engine
