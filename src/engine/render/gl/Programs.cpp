/*
 * Builds GL programs from one source and keeps them by variant. Use links a variant the first time
 * it is asked for and remembers it as the one in use; each Set then looks up its uniform there, so
 * Use must come before any Set. GL calls are made even in the destructor, so the context must
 * outlive the object.
 */
#include "engine/render/gl/Programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {
namespace {

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL ES wants the version line before all else, so the texts are joined in this order.
    // VARYING becomes `out` in the vertex shader and `in` in the fragment shader, which lets one
    // declaration serve both.
    const char* const texts[] = {
        "#version 300 es\nprecision highp float;\n",
        kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n", source.c_str()};
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[512] = "";
        glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
        throw std::runtime_error(fmt::format("The graphics driver cannot compile a shader: {}", message));
    }
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
}

} // namespace

// The switches are only viewed, not copied, so their array must outlive this object.
Programs::Programs(std::string source, std::span<const char* const> switches)
    : _source(std::move(source)), _switches(switches) {}

Programs::~Programs() {
    for (const auto& [variant, program] : _programs) {
        glDeleteProgram(program.name);
    }
}

void Programs::Use(unsigned variant) {
    // A new entry has the name 0, which GL gives to no program. If Link throws, the 0 stays and
    // the next Use tries again.
    Linked& program = _programs[variant];
    if (program.name == 0) {
        program.name = Link(variant);
    }
    // Entries of a std::map do not move, so the pointer holds when other variants are added.
    _inUse = &program;
    glUseProgram(program.name);
}

void Programs::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void Programs::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Programs::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

int Programs::Location(const char* name) {
    auto found = _inUse->uniforms.find(std::string_view(name));
    if (found == _inUse->uniforms.end()) {
        // For a uniform that the variant lacks, -1 is stored too, and GL ignores values set there.
        found = _inUse->uniforms.emplace(name, glGetUniformLocation(_inUse->name, name)).first;
    }
    return found->second;
}

std::string OverTheScreen(std::string_view fragment) {
    // The corners are (-1, -1), (3, -1) and (-1, 3), whose long side passes through (1, 1), so the
    // whole screen is covered. Doubled braces come out of the formatting as single ones.
    return fmt::format(R"(
#ifdef VERTEX
void main() {{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}}
#else
{}
#endif
)",
                       fragment);
}

unsigned Programs::Link(unsigned variant) const {
    std::string source;
    for (std::size_t bit = 0; bit < _switches.size(); ++bit) {
        // Switches that are off are defined as 0, since the shaders test them with #if. Variant 5
        // gives the first three switches 1, 0 and 1.
        source += fmt::format("#define {} {}\n", _switches[bit], (variant >> bit) & 1);
    }
    source += _source;

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, source);
    Attach(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw std::runtime_error("The graphics driver cannot link a shader.");
    }
    return program;
}

} // namespace engine
