/*
 * Builds an OpenGL ES 2 program for one shader effect and sets its uniforms. The vertex shader is
 * common to all effects, while the fragment shader is assembled as text from a texture lookup, the
 * effect's own statement and the final write. After `initForEffect` succeeds, call `use` before
 * the uniform setters, because GL writes uniforms to the program in use. A GL context must be
 * current throughout, including at destruction.
 */
#include "engine/render/glprogram.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/log.h"

namespace engine {

namespace {

// Positions arrive already in world coordinates, so the projection is the only matrix applied.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The highlights pull the colour toward white of the same alpha: white is the alpha itself
// for premultiplied colours and 1 for plain ones, so the result stays a valid colour of its
// kind. Every effect leaves alpha alone.
const char* effectCode(ShaderEffect effect) {
    switch (effect) {
        case ShaderEffect::Own:
            return "";
        case ShaderEffect::StrongHighlight:
            // Moves each component 60 percent of the way to white. A premultiplied 0.2 at alpha
            // 0.5 has white at 0.5 and becomes 0.2 + 0.3 * 0.6 = 0.38.
            return "    color.rgb += (vec3(mix(1.0, color.a, u_premultiplied)) - color.rgb) * "
                   "0.6;\n";
        case ShaderEffect::Highlight:
            return "    color.rgb += (vec3(mix(1.0, color.a, u_premultiplied)) - color.rgb) * "
                   "0.3;\n";
        case ShaderEffect::Darken:
            return "    color.rgb *= 0.5;\n";
        case ShaderEffect::Grey:
            // The weights add up to 1, so greys keep their value and premultiplied components stay
            // within alpha.
            return "    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));\n";
    }
    // Reached only by a number outside the enum, which a cast from int can produce; it draws like
    // `Own`.
    return "";
}

std::string fragmentShader(ShaderEffect effect, bool alphaOnly) {
    // Fragment shaders in this language have no default float precision, so the first line has to
    // declare one.
    std::string source =
        "precision mediump float;\n"
        "varying lowp vec4 v_color;\n"
        "varying mediump vec2 v_texCoord;\n"
        "uniform sampler2D u_texture;\n"
        "uniform float u_premultiplied;\n"
        "void main() {\n";
    // An alpha-only texture samples its red, green and blue as zero, so they are replaced by 1 and
    // the vertex colour supplies the colour.
    source += alphaOnly ? "    vec4 color = vec4(1.0, 1.0, 1.0, texture2D(u_texture, "
                          "v_texCoord).a) * v_color;\n"
                        : "    vec4 color = texture2D(u_texture, v_texCoord) * v_color;\n";
    source += effectCode(effect);
    source += "    gl_FragColor = color;\n}\n";
    return source;
}

GLuint compile(GLenum kind, const std::string& source, int effect) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char message[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(message) - 1, nullptr, message);
        log("[GLProgram] %s shader of effect %d does not compile: %s",
            kind == GL_VERTEX_SHADER ? "vertex" : "fragment", effect, message);
        glDeleteShader(shader);
        // GL never uses 0 as a shader name, so it can stand for failure.
        return 0;
    }
    return shader;
}

}  // namespace

GLProgram::~GLProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GLProgram::initForEffect(ShaderEffect effect, bool alphaOnly) {
    int number = static_cast<int>(effect);
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, number);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentShader(effect, alphaOnly), number);
    // Both shaders are compiled before this test, so the errors of both reach the log, and
    // whichever one succeeded is deleted.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at linking, so they are bound first. Fixed slots let one vertex
    // layout serve every program.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here, and GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char message[1024] = {0};
        glGetProgramInfoLog(program, sizeof(message) - 1, nullptr, message);
        log("[GLProgram] program of effect %d does not link: %s", number, message);
        glDeleteProgram(program);
        return false;
    }
    // Stored only after a successful link, so a failed call leaves the object's members unchanged.
    program_ = program;
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    premultipliedLocation_ = glGetUniformLocation(program, "u_premultiplied");
    // The sampler can be set only on the program in use. It is tied to texture unit 0, and this
    // program stays in use on return.
    glUseProgram(program);
    glUniform1i(textureLocation_, 0);
    return true;
}

void GLProgram::use() const {
    glUseProgram(program_);
}

void GLProgram::setProjection(const float* matrix) const {
    // Expects 16 floats in column order, since OpenGL ES 2 does not accept a request to transpose.
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, matrix);
}

void GLProgram::setPremultiplied(bool premultiplied) const {
    // The location is -1 where the linker dropped the uniform, as it may for effects that do not
    // read it.
    if (premultipliedLocation_ >= 0) glUniform1f(premultipliedLocation_, premultiplied ? 1 : 0);
}

}  // namespace engine
