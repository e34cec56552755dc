/*
 * Keeps the OpenGL functions in one macro list that is expanded twice: here into the pointer
 * members of GlApi, and in resolve into one look-up for each of them. A caller makes a context
 * current, hands resolve a look-up for it, and draws through the members once that returns true.
 * The two free functions test only the single pointer they use, so on a table that was never
 * filled they give an empty string and 0 instead of calling through null.
 */
#pragma once
// The OpenGL 3.3 core functions the 3D view draws with, looked up from
// whatever context is current: the editor's widget gives Qt's look-up, the
// command line and the tests a context of their own without a window
// (offscreen_gl.h). Only the renderer's sources include this header; the
// GL types come from the Khronos core header, not from Qt's.
#include <GL/glcorearb.h>

#include <QString>

#include <functional>

// Each entry pairs a pointer type with the function's name without its "gl" prefix, which resolve
// puts back: F(PFNGLCLEARPROC, Clear) becomes the member Clear and the look-up of "glClear". A new
// function takes one line here and nothing elsewhere. The type must be the one belonging to the
// name, because resolve casts whatever address it gets and the compiler cannot notice a mismatch.
// Each entry is also a requirement: one that a driver lacks makes resolve fail as a whole. The
// order decides which missing name is reported first.
#define GROUNDLOOM_GL_FUNCTIONS(F)                                             \
    F(PFNGLGETSTRINGPROC, GetString)                                           \
    F(PFNGLGETINTEGERVPROC, GetIntegerv)                                       \
    F(PFNGLGETFLOATVPROC, GetFloatv)                                           \
    F(PFNGLGETERRORPROC, GetError)                                             \
    F(PFNGLVIEWPORTPROC, Viewport)                                             \
    F(PFNGLSCISSORPROC, Scissor)                                               \
    F(PFNGLCLEARCOLORPROC, ClearColor)                                         \
    F(PFNGLCLEARDEPTHPROC, ClearDepth)                                         \
    F(PFNGLCLEARPROC, Clear)                                                   \
    F(PFNGLENABLEPROC, Enable)                                                 \
    F(PFNGLDISABLEPROC, Disable)                                               \
    F(PFNGLDEPTHFUNCPROC, DepthFunc)                                           \
    F(PFNGLDEPTHMASKPROC, DepthMask)                                           \
    F(PFNGLCULLFACEPROC, CullFace)                                             \
    F(PFNGLFRONTFACEPROC, FrontFace)                                           \
    F(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                   \
    F(PFNGLBLENDFUNCPROC, BlendFunc)                                           \
    F(PFNGLFINISHPROC, Finish)                                                 \
    F(PFNGLGENBUFFERSPROC, GenBuffers)                                         \
    F(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                   \
    F(PFNGLBINDBUFFERPROC, BindBuffer)                                         \
    F(PFNGLBUFFERDATAPROC, BufferData)                                         \
    F(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                               \
    F(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                         \
    F(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                               \
    F(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)               \
    F(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                       \
    F(PFNGLVERTEXATTRIBIPOINTERPROC, VertexAttribIPointer)                     \
    F(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                       \
    F(PFNGLCREATESHADERPROC, CreateShader)                                     \
    F(PFNGLSHADERSOURCEPROC, ShaderSource)                                     \
    F(PFNGLCOMPILESHADERPROC, CompileShader)                                   \
    F(PFNGLGETSHADERIVPROC, GetShaderiv)                                       \
    F(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                             \
    F(PFNGLDELETESHADERPROC, DeleteShader)                                     \
    F(PFNGLCREATEPROGRAMPROC, CreateProgram)                                   \
    F(PFNGLATTACHSHADERPROC, AttachShader)                                     \
    F(PFNGLLINKPROGRAMPROC, LinkProgram)                                       \
    F(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                     \
    F(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                           \
    F(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                   \
    F(PFNGLUSEPROGRAMPROC, UseProgram)                                         \
    F(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                         \
    F(PFNGLUNIFORM1IPROC, Uniform1i)                                           \
    F(PFNGLUNIFORM1FPROC, Uniform1f)                                           \
    F(PFNGLUNIFORM3FPROC, Uniform3f)                                           \
    F(PFNGLUNIFORM2IPROC, Uniform2i)                                           \
    F(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                             \
    F(PFNGLGENTEXTURESPROC, GenTextures)                                       \
    F(PFNGLDELETETEXTURESPROC, DeleteTextures)                                 \
    F(PFNGLBINDTEXTUREPROC, BindTexture)                                       \
    F(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                   \
    F(PFNGLTEXIMAGE2DPROC, TexImage2D)                                         \
    F(PFNGLTEXIMAGE3DPROC, TexImage3D)                                         \
    F(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                   \
    F(PFNGLTEXSUBIMAGE3DPROC, TexSubImage3D)                                   \
    F(PFNGLTEXPARAMETERIPROC, TexParameteri)                                   \
    F(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                 \
    F(PFNGLPIXELSTOREIPROC, PixelStorei)                                       \
    F(PFNGLDRAWARRAYSPROC, DrawArrays)                                         \
    F(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                       \
    F(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                               \
    F(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                         \
    F(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                               \
    F(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)               \
    F(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                             \
    F(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                       \
    F(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                             \
    F(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                       \
    F(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
    F(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                               \
    F(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                     \
    F(PFNGLDRAWBUFFERPROC, DrawBuffer)                                         \
    F(PFNGLREADBUFFERPROC, ReadBuffer)                                         \
    F(PFNGLCOLORMASKPROC, ColorMask)                                           \
    F(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                 \
    F(PFNGLREADPIXELSPROC, ReadPixels)

// A plain table of pointers that owns nothing, neither the context nor the library behind it, so
// copying it copies just the addresses. Call through it only after resolve has returned true:
// after a failure the table may be partly filled, with the missing entry null. On some platforms
// the addresses belong to the context they were looked up in, so a different context calls for
// resolving again. A look-up may also return an address for a function the context does not
// support, so a full table is no proof of the version; gl_version asks the context itself.
struct GlApi {
// The PFNGL types are already pointer types, so no asterisk is needed. The null default is what
// lets gl_description and gl_version recognise a table that has not been filled.
#define GROUNDLOOM_GL_MEMBER(type, name) type name = nullptr;
    // The list puts no separators between its entries, so the macro handed to it must end its own
    // statement, as the semicolon above does. The members come out in list order and calls read as
    // gl.Clear(...).
    GROUNDLOOM_GL_FUNCTIONS(GROUNDLOOM_GL_MEMBER)
#undef GROUNDLOOM_GL_MEMBER

    // Looks every function up ("glClear" ...). False, with the first
    // missing name in *missing, when one is not found.
    bool resolve(const std::function<void*(const char* name)>& look_up, QString* missing = nullptr);
};

// "4.5 (Core Profile) Mesa 22.3.6, llvmpipe (LLVM 15.0.6, 256 bits)".
QString gl_description(const GlApi& gl);
// The context's version as major * 10 + minor (45 for 4.5), 0 when unknown.
int gl_version(const GlApi& gl);
