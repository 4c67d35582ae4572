#pragma once

#include <QByteArray>
#include <QFile>

#include <functional>

// The history's lines read from a file a piece at a time, never a whole file at once.
namespace history::files {

// Longer lines are no entries (a device name is a path, at most 4096 bytes even escaped six
// times over): they are passed over without being held.
inline constexpr qsizetype kLongestLine = 64 * 1024;
// Files are read a piece of this size at a time, with no buffer of the file's own: what a read
// leaves behind in the heap stays small.
inline constexpr qint64 kPiece = 16 * 1024;

// A line without its end. `text` is valid until the next line is asked for. `overlong`: longer
// than kLongestLine, its text left out.
struct Line {
    QByteArray text;
    bool overlong = false;
};

// The lines of `file` from `from` to `to` (-1: its end), oldest first; the last one may lack its
// end.
class ForwardLines {
  public:
    explicit ForwardLines(QFile& file, qint64 from = 0, qint64 to = -1);
    bool next(Line& line);

  private:
    bool fill();

    QFile& m_file;
    qint64 m_left;
    QByteArray m_buffer;
    qsizetype m_at = 0;       // where the next line starts in m_buffer
    qsizetype m_searched = 0; // m_buffer before this holds no line end after m_at
    bool m_overlong = false;  // the line being read is too long: its start was dropped
};

// Each line of `file` before `end`, newest first, until `take` returns false. Lines too long are
// passed over.
void ForEachLineBackward(QFile& file, qint64 end,
                         const std::function<bool(const QByteArray& line)>& take);

// Where the newest `keep` lines of `file` (before `end`) start, and how many lines it holds when
// fewer (`lines`, else `keep`).
qint64 StartOfNewest(QFile& file, qint64 end, qint64 keep, qint64& lines);

// The lines before `end` (a line end, or the file's end) ending with a line end.
qint64 CountLines(QFile& file, qint64 end);

} // namespace history::files
