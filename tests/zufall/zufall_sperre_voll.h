#pragma once
// The kind "sperrevoll": a start over a lock left behind by a crash in a data folder that is
// full. The folder is put on a small file system of its own (a tmpfs in a user and mount
// namespace of this start's process, no root needed) holding the folder's files, a lock of an
// ended process and a filling up to the last byte. The start must not say that a program runs
// (ZUFALL-SPERRE, checked by the run) and does not go on without its lock.
#include <QString>

namespace zufall::sperre_voll {

// In the start's process before the program: false, with why, where the system gives no such
// namespace (the start then goes on as usual).
bool einrichten(const QString& datenordner, QString& warum);

} // namespace zufall::sperre_voll
