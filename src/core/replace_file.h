#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace sortiva::core {

// Writes the whole new content of a file to `out`. Returns false to abandon the replacement.
using ContentWriter = std::function<bool(std::ostream& out)>;

// Replaces the file at `path` (a path text, see resolvePath) with what `write` produces, or creates it.
// The content goes to a temporary file in the same folder, which is renamed over the old file only when
// everything was written; so a failure at any point leaves the old file whole. On failure the temporary
// file is removed and the result is false: the writer returned false, a write failed, the target is a
// folder or a read-only file, or the folder cannot be written. An exception thrown by the writer is passed
// on after the same clean-up. The new file keeps the permissions of the file it replaces.
[[nodiscard]] bool replaceFile(std::string_view path, const ContentWriter& write);

}  // namespace sortiva::core
