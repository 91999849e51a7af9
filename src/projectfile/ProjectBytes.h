#ifndef QUARIX_PROJECTFILE_PROJECTBYTES_H
#define QUARIX_PROJECTFILE_PROJECTBYTES_H

#include "projectfile/FileReplacement.h"

#include <QString>

#include <string>

// The bytes of a project file: scrambling and storage.
namespace zeb::interface {

// Scrambling adds this byte to every byte of the text (mod 256). Only 0xFF,
// which occurs neither in ASCII nor in UTF-8, becomes a carriage return,
// and only 0xFC, just as foreign to both, a line feed: a scrambled text
// holds no line ends at all, so nothing that translates line ends can
// change it.
constexpr unsigned char scrambleByte = 14;

void scrambleText(std::string& text);
void descrambleText(std::string& text);

// A plain text as the section readers take it: carriage returns dropped,
// so files whose lines end in CR LF read like the program's own.
void dropCarriageReturns(std::string& text);

// The largest project file a load reads, far above any real project: a
// bigger file, a device or a pipe could take the memory or wait forever.
constexpr qint64 maxProjectFileBytes = 64 * 1024 * 1024;

// Replaces the file at path by text, byte for byte (see FileReplacement). The
// old file stays untouched unless every byte could be written. False when that
// failed, with the cause (the system's error number and text) in error;
// refused before anything is written when the user may not write the file or
// its folder, when it is no regular file, or when path is a link that leads
// to no file.
bool storeText(const QString& path, const std::string& text, WriteError& error);

// The bytes of the file at path. False, with the cause in error, when it
// cannot be read, and, before anything is read, when it is not a regular file
// or holds more than maxProjectFileBytes.
bool loadText(const QString& path, std::string& text, QString& error);

} // namespace zeb::interface

#endif
