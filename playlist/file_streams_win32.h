#pragma once
// The file ends of the list-file format: reading a file, and writing one so that it is
// either complete or not replaced at all.
#include <string>
#include <string_view>

#include "core/handles_win32.h"
#include "playlist/list_file.h"

namespace sorane {

class FileReader final : public ByteReader {
 public:
  explicit FileReader(std::u16string_view path);
  bool opened() const { return static_cast<bool>(file_); }
  std::ptrdiff_t Read(char* buffer, std::size_t size) override;

 private:
  UniqueFile file_;
};

// Writes into a temporary file beside the target (its name and ".tmp") and moves it over the
// target in Commit. Until then, and whenever a step fails, the target keeps its old contents;
// the temporary file is deleted unless it was committed. A target whose name the ANSI code
// page cannot spell is not opened.
class ReplacingFileWriter final : public ByteWriter {
 public:
  explicit ReplacingFileWriter(std::u16string_view path);
  ReplacingFileWriter(const ReplacingFileWriter&) = delete;
  ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;
  ~ReplacingFileWriter() override;

  bool opened() const { return static_cast<bool>(file_); }
  bool Write(std::string_view bytes) override;
  bool Commit();

 private:
  bool Flush();

  std::string target_;
  std::string temporary_;
  UniqueFile file_;
  std::string pending_;
  bool created_ = false;
  bool committed_ = false;
};

}  // namespace sorane
