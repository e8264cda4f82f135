#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace sortiva::core {

// Writes the whole new content of a file to `out`. Returns false to abandon the replacement.
using ContentWriter = std::function<bool(std::ostream& out)>;

// Replaces the file at `path` (a path text, see resolvePath) with `content`, or creates it, as a trusted
// safe save does:
// - the content goes to a temporary file of ours beside the target, created exclusively (an existing
//   name, a link included, is never opened) with the final permissions from the start: those of the file
//   it replaces, or the usual ones of a new file;
// - it is written in one piece and flushed to the disk, then renamed over the target, and the folder is
//   flushed too, so that after a crash the target holds either its old or its new content;
// - while it is written the temporary file is locked, so a later write beside it knows it is alive;
//   temporary files of ours left beside the target by a write that died are removed by the next one
//   that reads the folder's entries: the first write of the target into a folder opened anew (the few
//   folders written last stay open), and every write that does not find the name as written.
// Two processes replacing the same file at once each rename a whole file of their own: the target is
// always one of the complete contents. On failure nothing of ours is left and the result is false: a
// write failed, the target is a folder or a read-only file, or the folder cannot be written. A target
// that is a link is followed: the file it points to is replaced.
[[nodiscard]] bool replaceFile(std::string_view path, std::string_view content);

// Takes the next piece of a content; false when it could not be written.
using PieceSink = std::function<bool(std::string_view piece)>;
// Gives a whole content to `put`, piece after piece, from its start each time it is called; false to
// abandon the replacement.
using ContentPieces = std::function<bool(const PieceSink& put)>;

// Asked once the new content lies whole and flushed beside the target, right before it takes the target's
// place; false to abandon the replacement.
using ReplaceCheck = std::function<bool()>;

// The same with the content written into the temporary file as `pieces` gives it, so that a large content
// need never lie whole in memory. When `pieces` returns false or throws (the exception is passed on), or
// `lastCheck` (where given) returns false, the target stays as it was and the temporary file is removed.
[[nodiscard]] bool replaceFileInPieces(std::string_view path, const ContentPieces& pieces,
                                       const ReplaceCheck& lastCheck = {});

// The same with the content produced by `write`. The writer fills a buffer before any file is touched:
// when it returns false or throws (the exception is passed on), the target stays as it was.
[[nodiscard]] bool replaceFile(std::string_view path, const ContentWriter& write);

}  // namespace sortiva::core
