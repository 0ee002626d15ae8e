/*
 * Creates GL views, either with an EGL context of their own or over one the host has made current,
 * and tracks which view is current. The offscreen path goes from display to config, context and
 * surface, then makes the context current, builds the framebuffer and last the renderer, since
 * each step needs the one before. ownsContext_ separates the two kinds afterwards: only an owning
 * view switches, flushes or destroys its context. Both kinds share the gCurrent pointer and the
 * generation counter.
 */
#include "engine/render/glview.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/glrenderer.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

// Not owned: the view clears it in its destructor. It follows this class's own calls, not context
// switches made directly through EGL.
GLView* gCurrent = nullptr;
// Raised before use, so the first context gets 1 and 0 means a view that has never been current.
uint64_t gGenerations = 0;

// Matches whole words in a space-separated list. A bare strstr would find EGL_KHR_image inside
// EGL_KHR_image_base; here the character after the match must be a space or the end. A null list
// holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        // The test for the list's start comes first, so p[-1] is never read before the string.
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    }
    return false;
}

// Mesa's surfaceless platform needs no display server; other EGLs get their default display.
EGLDisplay openDisplay(bool* surfaceless) {
    *surfaceless = false;
    // Asking without a display yields the client extensions, or null where EGL does not support
    // the query, which hasExtension accepts.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // If the platform display does not initialise, control falls through to the default
            // display with surfaceless still false.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
                *surfaceless = true;
                return display;
            }
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<GLView> GLView::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("[GLView::createOffscreen] refused size %dx%d", width, height);
        return nullptr;
    }
    bool surfaceless = false;
    EGLDisplay display = openDisplay(&surfaceless);
    if (display == EGL_NO_DISPLAY) {
        log("[GLView::createOffscreen] no EGL display (error 0x%x)", eglGetError());
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        log("[GLView::createOffscreen] EGL has no OpenGL ES (error 0x%x)", eglGetError());
        return nullptr;
    }
    // Pbuffer support is requested up front, because the same config serves the fallback surface
    // below.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig can succeed with no match, so the count is checked as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1) {
        log("[GLView::createOffscreen] no EGL config for OpenGL ES 2.0 (error 0x%x)",
            eglGetError());
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        log("[GLView::createOffscreen] no OpenGL ES 2.0 context (error 0x%x)", eglGetError());
        return nullptr;
    }
    // The frame goes into a framebuffer object, so the surface only has to make the context
    // current: none at all where EGL allows it, else a 1x1 pbuffer.
    EGLSurface surface = EGL_NO_SURFACE;
    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    // Both are needed: the surfaceless display and a context that may be current without a
    // surface.
    if (!surfaceless || !hasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (surface == EGL_NO_SURFACE) {
            log("[GLView::createOffscreen] no pbuffer surface (error 0x%x)", eglGetError());
            // No view exists yet to own the context, so it is destroyed by hand; from the next
            // step on the view's destructor does it.
            eglDestroyContext(display, context);
            return nullptr;
        }
    }
    std::unique_ptr<GLView> view(new GLView);
    // Set before anything that can fail, so that dropping the view on the early returns below also
    // destroys the context and surface.
    view->ownsContext_ = true;
    view->display_ = display;
    view->context_ = context;
    view->surface_ = surface;
    view->width_ = width;
    view->height_ = height;
    // The order is fixed: the framebuffer needs a current context, and the renderer's constructor
    // makes GL calls and reads the view's framebuffer and size.
    if (!view->makeCurrent()) return nullptr;
    if (!view->createFramebuffer()) return nullptr;
    if (!view->finishSetup()) return nullptr;
    return view;
}

std::unique_ptr<GLView> GLView::createWithCurrentContext(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("[GLView::createWithCurrentContext] refused size %dx%d", width, height);
        return nullptr;
    }
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        log("[GLView::createWithCurrentContext] no GL context is current on this thread");
        return nullptr;
    }
    std::unique_ptr<GLView> view(new GLView);
    view->width_ = width;
    view->height_ = height;
    // Set here because makeCurrent does nothing but compare for a host's context. framebuffer_
    // stays 0, which is the host's surface.
    view->generation_ = ++gGenerations;
    // Has to precede finishSetup: if that fails, the destructors free their GL objects only while
    // this view is the current one.
    gCurrent = view.get();
    if (!view->finishSetup()) return nullptr;
    return view;
}

GLView::~GLView() {
    Director* director = Director::getInstance();
    // The director must not keep a pointer to a view that is going away.
    if (director->getOpenGLView() == this) director->setOpenGLView(nullptr);
    // The GL objects die with the context they belong to.
    if (ownsContext_ && context_) makeCurrent();
    // If the context could not be made current, the deletes are skipped, since the names would
    // apply to some other context.
    if (gCurrent == this) {
        // Reset while gCurrent still points here, because the renderer's destructor compares the
        // two before deleting its white texture.
        renderer_.reset();
        if (colorTexture_) glDeleteTextures(1, &colorTexture_);
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    }
    if (gCurrent == this) gCurrent = nullptr;
    if (ownsContext_) {
        auto display = static_cast<EGLDisplay>(display_);
        // EGL puts off destroying a context that is still current, so it is unbound first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
        eglDestroyContext(display, static_cast<EGLContext>(context_));
    }
}

GLView* GLView::getCurrent() {
    return gCurrent;
}

bool GLView::makeCurrent() {
    // A host's context cannot be switched to from here, so this only reports whether the view is
    // already the current one.
    if (!ownsContext_) return gCurrent == this;
    auto surface = surface_ ? static_cast<EGLSurface>(surface_) : EGL_NO_SURFACE;
    if (!eglMakeCurrent(static_cast<EGLDisplay>(display_), surface, surface,
                        static_cast<EGLContext>(context_))) {
        log("[GLView::makeCurrent] EGL refused the context (error 0x%x)", eglGetError());
        return false;
    }
    // Assigned on the first success only. Later switches back keep the number, so textures
    // uploaded in this context still match it.
    if (generation_ == 0) generation_ = ++gGenerations;
    gCurrent = this;
    return true;
}

void GLView::swapBuffers() {
    // Batched geometry has to reach GL before glFlush can pass it on.
    if (renderer_) renderer_->flush();
    if (ownsContext_) glFlush();
}

// Serves both creation and resizing. Existing names are reused, so the framebuffer's number stays
// the same across a resize and only the storage is replaced. Both objects are left bound.
bool GLView::createFramebuffer() {
    GLuint texture = colorTexture_;
    if (!texture) glGenTextures(1, &texture);
    colorTexture_ = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // No pixels are passed, so the contents are undefined until something clears or draws the
    // frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = framebuffer_;
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    framebuffer_ = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("[GLView] framebuffer of %dx%d incomplete (0x%x)", width_, height_, status);
        return false;
    }
    return true;
}

bool GLView::finishSetup() {
    renderer_.reset(new GLRenderer(this));
    if (!renderer_->isReady()) {
        log("[GLView] the renderer could not be set up");
        return false;
    }
    return true;
}

bool GLView::setFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("[GLView::setFrameSize] refused size %dx%d", width, height);
        return false;
    }
    // Draws what is waiting while the old storage and viewport are still in place.
    if (renderer_) renderer_->flush();
    width_ = width;
    height_ = height;
    if (ownsContext_ && !createFramebuffer()) return false;
    Director* director = Director::getInstance();
    // The director hears of the size before the renderer does, because frameResized takes its
    // viewport and points from the director.
    if (director->getOpenGLView() == this) {
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }
    if (renderer_) renderer_->frameResized();
    return true;
}

}  // namespace engine
