#pragma once

// What the stand-in needs from the operating system, besides <qbt/platform/services/files.h>.
// Each system has one source file that implements both.
namespace QBN::os {

/// The calling thread's own text, from `malloc`, or null. It is freed when the thread ends.
/// Unlike a `thread_local` string, it stays usable while static objects are destroyed.
char* threadText();
void setThreadText(char* text);

}  // namespace QBN::os
