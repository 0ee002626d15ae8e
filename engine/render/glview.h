// The GL surface the engine draws on, with its OpenGL ES 2.0 context and the renderer that
// draws through it. On the phone the host makes the context and surface and hands them in
// (`createWithCurrentContext`); on this machine, for tests and the desktop host, the view
// makes an offscreen one itself (`createOffscreen`: EGL on Mesa's surfaceless platform, or
// a pbuffer, drawing into a framebuffer object). Creation fails with null and a log line.
// Game thread only: the context is current on the thread that made the view.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class GLRenderer;

class GLView {
public:
    // An offscreen view of `width` × `height` pixels with its own EGL context. Null (log
    // line saying what failed) when EGL, the GL ES 2.0 context or the framebuffer cannot
    // be made.
    static std::unique_ptr<GLView> createOffscreen(int width, int height);
    // A view over the GL ES 2.0 context that is current on this thread and its default
    // framebuffer (the host's surface) of `width` × `height` pixels. Null (log line)
    // without a current context or for a size that is not positive.
    static std::unique_ptr<GLView> createWithCurrentContext(int width, int height);

    ~GLView();
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    // The view whose context is current, or null.
    static GLView* getCurrent();
    // Tells contexts apart: textures uploaded under another generation are not drawn.
    uint64_t getContextGeneration() const { return generation_; }

    int getFrameWidth() const { return width_; }
    int getFrameHeight() const { return height_; }
    // The host's surface changed size (an offscreen view reallocates its framebuffer).
    // When the view is the director's, the director's frame size follows. False (log line)
    // for a size that is not positive or a framebuffer GL refuses.
    bool setFrameSize(int width, int height);
    // The framebuffer a frame is drawn into (0: the host's surface).
    unsigned int getFramebuffer() const { return framebuffer_; }
    GLRenderer* getRenderer() const { return renderer_.get(); }

    // Makes the view's context current on this thread (offscreen views only; a host's
    // context is the host's). False with a log line when EGL refuses.
    bool makeCurrent();
    // Ends the drawn frame: draws what is batched. A host's surface is swapped by the host;
    // an offscreen view hands the frame to the GL driver (glFlush), as a swap would: until then
    // the driver keeps every queued draw with copies of its vertices (a run that draws without
    // reading back grows by megabytes a second) and a software rasteriser does thousands of
    // frames of work at once in the next screenshot. Once a frame, after the director's loop.
    void swapBuffers();

private:
    GLView() = default;
    bool createFramebuffer();
    bool finishSetup();

    int width_ = 0;
    int height_ = 0;
    uint64_t generation_ = 0;
    bool ownsContext_ = false;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    unsigned int framebuffer_ = 0;
    unsigned int colorTexture_ = 0;
    std::unique_ptr<GLRenderer> renderer_;
};

}  // namespace engine
