#pragma once
// Whole-file reading and writing, and the file tests the program shares.
//
// Saving never destroys the old file before the new one is complete: the new
// contents go to a temporary file in the same folder, which is flushed to
// disk and then renamed over the old file. A failure at any step removes the
// temporary file, leaves the old file as it was and raises an error.

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// The bytes of a file. Raises "File not found" when there is no file at the
// path, and "Path/File access error" with the path and the system's reason
// when it exists but cannot be read, or with its size when it holds more than
// maxBytes (checked before anything is read).
std::vector<uint8_t> readAllBytes(const std::string& path,
                                  uint64_t maxBytes = UINT64_MAX);
// Replaces the file (or creates it) with these bytes, as described above;
// raises "Path/File access error" with the path and the system's reason on
// failure. The file keeps its permissions; a read-only file (no write
// permission for its owner, or none for this process) is refused and left as
// it is. A path that is a symbolic link keeps its link: the file it points to
// is the one replaced, in its own folder. Anything else than a file at the
// path or behind its links (a device, a pipe, a socket, a folder) is refused
// and left as it is.
//
// With AtLink::ReplaceLink, a symbolic link at the path is itself replaced by
// the new file, with the permissions of a new file, and the file it names is
// left as it was: the outputs a run makes of its own accord beside other files
// (the batch output, a load table, the diagram copy beside a project) never
// write into a file somewhere else, such as the batch's own input.
enum class AtLink { WriteTarget, ReplaceLink };
void writeAllBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                   AtLink atLink = AtLink::WriteTarget);
void writeAllBytes(const std::string& path, const std::string& bytes,
                   AtLink atLink = AtLink::WriteTarget);
// Raises, as writeAllBytes would before writing anything, when the file at
// the path may not be replaced (read-only, or not a file); nothing when it
// may, or when there is none.
void checkReplaceable(const std::string& path, AtLink atLink = AtLink::WriteTarget);
// The replacement of files that go together (a project and its diagrams),
// in two steps: the new contents are first written whole beside the file,
// kept on disk, so that a full disk or a limit to a file's size fails before
// any file of the group changes (refusals as writeAllBytes); put() then
// puts them in the file's place. Not put, they go with the object.
class PreparedReplacement {
public:
    PreparedReplacement(const std::string& path, const std::vector<uint8_t>& bytes,
                        AtLink atLink = AtLink::WriteTarget);
    ~PreparedReplacement();
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;

    void put();

private:
    std::string target_;
    std::string temporary_;  // "" once put
};
// The same for a scratch file that every calculation writes again (the
// diagram file of the run, rewritten after each load case): the temporary
// file and the rename keep a reader from ever seeing it half written, but
// nothing waits for the disk, so a crash of the machine may lose it. Files
// the user keeps go through writeAllBytes.
void writeScratchBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                       AtLink atLink = AtLink::WriteTarget);

// A file written in records, as a batch writes one output record after
// another: it is replaced once, with its first bytes, as writeAllBytes does,
// then each record is appended and flushed to disk before append() returns,
// so that a record written is kept whatever happens after it, and the bytes
// written are those of the file, not of the file again for every record.
// The file holds whole records only: a record goes in one write at the end
// of the last whole record, and one that cannot be written whole (a failed
// or short write, a full disk, a failed flush) is cut off again before
// append() raises "Path/File access error" with the path and the system's
// reason. A terminating signal the program handles lets the write end first;
// a power cut or a kill that cannot be handled, during the write or before
// its flush ends, may still leave the last record short, as any append may.
// The file stays open, and the object is its only writer, until the object
// goes.
class RecordFile {
public:
    RecordFile(const std::string& path, const std::string& firstBytes, AtLink atLink);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void append(const std::string& record);

private:
    std::string path_;
    int fd_ = -1;
    uint64_t size_ = 0;  // the whole records written, the first bytes included
};

// True when the path names something whose attributes can be read, unless it
// is a folder with no further attribute: a folder counts as a file only when
// it is read-only (no write permission for its owner), as the old platform's
// attribute test gave it. False for "", a missing or an unreadable path.
bool FichierExiste(const std::string& path);
// True when the path names a file or a folder.
bool CheminExiste(const std::string& path);
// Deletes the file when FichierExiste says it exists; a failure of the
// deletion raises "Path/File access error" to the caller.
void SupprimerFichier(const std::string& path);

}  // namespace zel
