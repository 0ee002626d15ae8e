/*
 * Holds a picture as waiting pixels, undecoded file bytes or a bare size, and turns it into a GL
 * texture the first time it is drawn. The three init methods only record state and touch GL just
 * to delete names of an earlier picture; prepareForDrawing does the decoding, the upload and then
 * the freeing of the pixels. GL names count only together with the context generation they were
 * made in, so a name from a lost context is neither drawn with nor deleted. A failure sets a flag
 * that holds until the next successful init, which keeps the log to one line instead of one per
 * frame.
 */
#include "engine/render/texture2d.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/render/glview.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

struct GLLayout {
    GLenum format;
    GLenum type;
};

// GLES2 wants the internal format equal to the pixel format, so one format value serves both
// arguments of the upload. The packed 16-bit layouts differ from the byte ones only in their type.
GLLayout layoutOf(Image::PixelFormat format) {
    switch (format) {
        case Image::PixelFormat::RGBA8888:
            return {GL_RGBA, GL_UNSIGNED_BYTE};
        case Image::PixelFormat::RGB888:
            return {GL_RGB, GL_UNSIGNED_BYTE};
        case Image::PixelFormat::RGB565:
            return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case Image::PixelFormat::RGBA4444:
            return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case Image::PixelFormat::RGB5A1:
            return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
        case Image::PixelFormat::A8:
            return {GL_ALPHA, GL_UNSIGNED_BYTE};
        case Image::PixelFormat::I8:
            return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
        case Image::PixelFormat::AI88:
            return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    }
    // Reached only by a value outside the enumeration.
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

}  // namespace

Texture2D::~Texture2D() {
    // Names of a context that is gone are not ours to delete any more.
    if (!uploadedInCurrentContext()) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (name_) glDeleteTextures(1, &name_);
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        log("[Texture2D::initWithImage] refused an empty image");
        return false;
    }
    // The cast comes first so that the product is computed in size_t and not in int. A 3x2
    // RGBA8888 image must hold 3 * 2 * 4 = 24 bytes; with fewer, the upload would read past the
    // end of the buffer.
    std::size_t expected = static_cast<std::size_t>(image->getWidth()) * image->getHeight() *
                           Image::bytesPerPixel(image->getPixelFormat());
    if (image->getData().size() != expected) {
        log("[Texture2D::initWithImage] image of %dx%d holds %zu bytes, not %zu", image->getWidth(),
            image->getHeight(), image->getData().size(), expected);
        return false;
    }
    // Runs after the checks, so a refused image leaves the previous picture usable. From here the
    // old GL texture is gone and the next drawing uploads anew.
    forgetGLNames();
    width_ = image->getWidth();
    height_ = image->getHeight();
    format_ = image->getPixelFormat();
    premultipliedAlpha_ = image->hasPremultipliedAlpha();
    renderTarget_ = false;
    pending_ = image->getData();
    // Bytes left from an earlier encoded picture would otherwise be decoded over these pixels at
    // the next drawing.
    encoded_.clear();
    return true;
}

bool Texture2D::initWithEncodedImage(std::vector<uint8_t> bytes, const Image::Header& header,
                                     const std::string& name) {
    if (bytes.empty() || header.width <= 0 || header.height <= 0) {
        log("[Texture2D::initWithEncodedImage] refused %s: no bytes or no size", name.c_str());
        return false;
    }
    forgetGLNames();
    width_ = header.width;
    height_ = header.height;
    // The header gives no pixel layout here, so RGBA is assumed; decodeEncoded refuses a picture
    // that decodes into another one.
    format_ = Image::PixelFormat::RGBA8888;
    premultipliedAlpha_ = header.premultipliedAlpha;
    renderTarget_ = false;
    pending_.clear();
    encoded_ = std::move(bytes);
    encodedName_ = name;
    return true;
}

bool Texture2D::decodeEncoded() {
    auto* image = new Image;
    const bool decoded = image->initWithImageData(encoded_.data(), encoded_.size(), encodedName_);
    // Sprites may already have been sized and blended by the header's values, and the upload reads
    // as many bytes as width_, height_ and format_ imply, so all four must match.
    const bool same = decoded && image->getWidth() == width_ && image->getHeight() == height_ &&
                      image->getPixelFormat() == format_ &&
                      image->hasPremultipliedAlpha() == premultipliedAlpha_;
    if (same) pending_ = image->getData();
    image->release();
    // Swapping with an empty vector gives the memory back, which clear() need not do. The bytes go
    // on failure too, as they are not tried again.
    std::vector<uint8_t>().swap(encoded_);
    if (!same) {
        log("[Texture2D::prepareForDrawing] %s did not decode into its %dx%d picture; it draws "
            "nothing",
            encodedName_.c_str(), width_, height_);
    }
    return same;
}

bool Texture2D::initAsRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("[Texture2D::initAsRenderTarget] refused size %dx%d", width, height);
        return false;
    }
    forgetGLNames();
    width_ = width;
    height_ = height;
    format_ = Image::PixelFormat::RGBA8888;
    premultipliedAlpha_ = true;
    renderTarget_ = true;
    pending_.clear();
    encoded_.clear();
    return true;
}

Size Texture2D::getContentSize() const {
    // With a scale factor of 2, a texture 200 pixels wide is 100 points wide.
    float factor = Director::getInstance()->getContentScaleFactor();
    return Size(width_ / factor, height_ / factor);
}

// Generation 0 marks a texture that was never uploaded. A recreated context has another
// generation, so a name kept from the old one fails the comparison even if the new context uses
// the same number.
bool Texture2D::uploadedInCurrentContext() const {
    const GLView* view = GLView::getCurrent();
    return view && contextGeneration_ != 0 && view->getContextGeneration() == contextGeneration_;
}

// Shared start of the init methods: deletes the names if they still belong to the current context,
// otherwise just drops them, and lifts an earlier failure so the new picture gets its own try.
void Texture2D::forgetGLNames() {
    if (uploadedInCurrentContext()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (name_) glDeleteTextures(1, &name_);
    }
    name_ = 0;
    framebuffer_ = 0;
    contextGeneration_ = 0;
    failed_ = false;
}

unsigned int Texture2D::prepareForDrawing() {
    // The path of nearly every frame: already uploaded, nothing to do.
    if (name_ && uploadedInCurrentContext()) return name_;
    const GLView* view = GLView::getCurrent();
    // A missing view is not recorded as a failure, so drawing works once a context exists.
    if (!view || failed_) return 0;
    if (!encoded_.empty() && !decodeEncoded()) {
        failed_ = true;
        return 0;
    }
    // An old name with no pixels left means the context was lost after the upload freed them. A
    // render target passes, since it needs no pixels and can be allocated again, though without
    // its former contents.
    if (name_ && !renderTarget_ && pending_.empty()) {
        log("[Texture2D::prepareForDrawing] texture %dx%d was uploaded to a GL context that "
            "is gone; its pixels are no longer kept",
            width_, height_);
        failed_ = true;
        return 0;
    }
    if (width_ <= 0 || height_ <= 0) return 0;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width_ > maxSize || height_ > maxSize) {
        log("[Texture2D::prepareForDrawing] texture %dx%d exceeds the GL limit of %d", width_,
            height_, maxSize);
        failed_ = true;
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed. At GL's default alignment of 4, a 3 pixel wide RGB888 row of 9
    // bytes would be read as 12 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this the
    // texture would be incomplete. GLES2 likewise requires edge clamping for sizes that are not
    // powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLLayout layout = layoutOf(format_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.format), width_, height_, 0,
                 layout.format, layout.type, renderTarget_ ? nullptr : pending_.data());
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        log("[Texture2D::prepareForDrawing] GL refused texture %dx%d (error 0x%x)", width_, height_,
            error);
        glDeleteTextures(1, &name);
        failed_ = true;
        return 0;
    }
    name_ = name;
    // A framebuffer from a lost context must not be taken for one attached to the new texture.
    framebuffer_ = 0;
    contextGeneration_ = view->getContextGeneration();
    // The GPU holds the pixels now; keeping a copy would double the memory of every texture.
    std::vector<uint8_t>().swap(pending_);
    return name_;
}

unsigned int Texture2D::prepareFramebuffer() {
    if (!renderTarget_) return 0;
    // Must come before the framebuffer_ check: when the context has changed, this call makes a new
    // texture and zeroes framebuffer_, so a stale framebuffer is not returned.
    GLuint texture = prepareForDrawing();
    if (!texture) return 0;
    if (framebuffer_) return framebuffer_;
    // The binding is put back afterwards, so making a framebuffer in the middle of a frame does
    // not redirect the drawing that follows.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("[Texture2D::prepareFramebuffer] framebuffer of %dx%d incomplete (0x%x)", width_,
            height_, status);
        glDeleteFramebuffers(1, &framebuffer);
        return 0;
    }
    framebuffer_ = framebuffer;
    return framebuffer_;
}

}  // namespace engine
