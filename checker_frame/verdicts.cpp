// The verdicts: a rejection's line, the acceptance and a checker failure's
// message, each handed to the program's interface, which ends the process.
#include "text_file.h"

#include <csetjmp>
#include <cstdarg>
#include <cstring>

#include "interface.h"
#include "frame_internal.h"

namespace {
// A rejection's whole text: the header, at most 1000 bytes of a checker's
// message, or 100 of the expected text and 1023 of the read one.
char verdictText[2048];

// Where a held rejection goes back to (holdRejection), null when none is
// held; the rejection's text stays in verdictText.
jmp_buf* holder = nullptr;
Rejection heldKind;

[[noreturn]] void leave(Rejection kind) {
    if (holder != nullptr) {
        jmp_buf* const back = holder;
        holder = nullptr;
        heldKind = kind;
        longjmp(*back, 1);
    }
    leaveRejected(verdictText, kind);
}
}  // namespace

// Nothing between setjmp and a return is kept in a local: the jump back
// finds nothing of the read's to restore. The read's frames hold no
// destructors, so none is skipped.
bool TextFile::holding(void (*read)(void*), void* context) {
    jmp_buf back;
    if (setjmp(back) != 0) return false;
    holder = &back;
    read(context);
    holder = nullptr;
    return true;
}

void TextFile::rejectHeld() { leaveRejected(verdictText, heldKind); }

void TextFile::error(const char* message) {
    snprintf(verdictText, sizeof verdictText, "%s[line:%d] %s\n", verdictHeader, lineNo, message);
    leave(Rejection::wrong);
}

void TextFile::err(const char* expected, const char* read) {
    err(expected, read, Rejection::malformed);
}

void TextFile::err(const char* expected, const char* read, Rejection kind) {
    snprintf(verdictText, sizeof verdictText, "%s[line:%d,token:%d] expected: %s, read: %s\n",
             verdictHeader, lineNo, tokenNo, expected, read);
    leave(kind);
}

// A task's own text, formatted only now that it is written: nothing is
// formatted on the accepting road.
namespace {
char taskMessage[1000];
}  // namespace

void TextFile::reject(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(taskMessage, sizeof taskMessage, format, args);
    va_end(args);
    error(taskMessage);
}

void TextFile::rejectFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(taskMessage, sizeof taskMessage, format, args);
    va_end(args);
    snprintf(verdictText, sizeof verdictText, "%s[line:%d] %s\n", verdictHeader, lineNo,
             taskMessage);
    leave(Rejection::malformed);
}

void TextFile::accept() {
    holder = nullptr;  // the check's end: nothing is held past it
    readEof();
    writeAcceptance("OK\n");
    leaveAccepted();
}

void frame::returnedWithoutVerdict() {
    leaveFailure("check() returned without a verdict: it must end in accept() or a rejection");
}

namespace {
[[noreturn]] __attribute__((format(PLATFORM_PRINTF, 1, 0))) void failWith(const char* format,
                                                                          va_list args) {
    char message[1024];
    vsnprintf(message, sizeof message, format, args);
    holder = nullptr;  // a failure ends the check, held or not
    leaveFailure(message);
}
}  // namespace

void judgeError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    failWith(format, args);
}

void ensure(bool condition, const char* format, ...) {
    if (condition) return;
    va_list args;
    va_start(args, format);
    failWith(format, args);
}
