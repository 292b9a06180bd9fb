#include "bench/baselines.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace {

const char* Find(std::string_view text, size_t from, std::string_view sought) {
  return static_cast<const char*>(
      memmem(text.data() + from, text.size() - from, sought.data(), sought.size()));
}

}  // namespace

size_t CountOccurrences(std::string_view text, const std::vector<std::string>& sought) {
  size_t count = 0;
  for (const std::string& s : sought) {
    for (const char* at = Find(text, 0, s); at; at = Find(text, at - text.data() + 1, s)) ++count;
  }
  return count;
}

std::string ReadFlatFile(const char* fileName) {
  const int descriptor = open(fileName, O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (descriptor < 0 || fstat(descriptor, &status) != 0) {
    throw std::runtime_error(std::string("cannot read ") + fileName);
  }
  std::string content(static_cast<size_t>(status.st_size), '\0');
  const ssize_t count = read(descriptor, content.data(), content.size());
  close(descriptor);
  if (count != status.st_size) throw std::runtime_error(std::string("short read of ") + fileName);
  return content;
}

size_t EntrySize(std::string_view explanations, std::string_view heading) {
  const std::string headingLine = "\n" + std::string(heading) + "\r\n";
  const char* start = Find(explanations, 0, headingLine);
  if (!start) return 0;
  const char* end = Find(explanations, start - explanations.data() + 1, "\n^\r\n");
  return end ? static_cast<size_t>(end - start) : 0;
}
