// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/components.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "platform/utf8.h"

namespace {

constexpr int kMaxDepth = 24;
constexpr size_t kMaxNodes = 1024;

constexpr char32_t kStrokeIdeographs[] = {0x4E00, 0x4E28,  0x4E36,  0x4E3F,  0x4E40, 0x4E41,
                                          0x4E59, 0x4E5A,  0x4E5B,  0x4E85,  0x2E82, 0x2E83,
                                          0x2E84, 0x200CA, 0x200CB, 0x200CC, 0x200CD};

struct PendingNode {
  std::string node;
  int depth;
};

// The character a node names, or 0 for a numbered shape.
char32_t SingleCodePoint(const std::string& node) {
  if (IsShapeNumber(node)) return 0;
  std::optional<std::u32string> decoded = DecodeUtf8(node);
  return decoded && decoded->size() == 1 ? (*decoded)[0] : 0;
}

}  // namespace

bool IsSingleStroke(char32_t codePoint) {
  if (codePoint >= 0x31C0 && codePoint <= 0x31EF) return true;
  return std::find(std::begin(kStrokeIdeographs), std::end(kStrokeIdeographs), codePoint) !=
         std::end(kStrokeIdeographs);
}

bool IsModifiedForm(const std::string& type) {
  return type.starts_with('m');
}

bool IsInterlocked(const std::string& type) {
  return type == "lock";
}

ComponentExpansion ExpandComponents(char32_t character, const DecompositionTable& table,
                                    const std::function<bool(char32_t)>& isComponent) {
  ComponentExpansion expansion;
  std::unordered_set<std::string> visited{EncodeUtf8(character)};
  std::deque<PendingNode> pending;

  auto reach = [&](char32_t codePoint) {
    if (codePoint != 0 && expansion.reached.find(codePoint) == std::u32string::npos) {
      expansion.reached += codePoint;
    }
  };
  // Queues the parts of a node; true when it has any. The parts of a modified form are only
  // noted as reached when the form is a character of its own (口 is not made of 囗), but are
  // walked when it is a shape GBK lacks: ⺮ stands for the 竹 it is a form of.
  auto queueParts = [&](const std::string& node, int depth, bool isCharacter) {
    const Decomposition* decomposition = table.Find(node);
    if (decomposition == nullptr || IsInterlocked(decomposition->type)) return false;
    if (IsModifiedForm(decomposition->type) && isCharacter) {
      for (const std::string& part : decomposition->parts)
        reach(SingleCodePoint(part));
      return false;
    }
    for (const std::string& part : decomposition->parts) {
      if (depth < kMaxDepth && visited.size() < kMaxNodes && visited.insert(part).second) {
        pending.push_back({part, depth + 1});
      }
    }
    return !decomposition->parts.empty();
  };

  queueParts(EncodeUtf8(character), 0, true);
  while (!pending.empty()) {
    PendingNode current = std::move(pending.front());
    pending.pop_front();
    char32_t codePoint = SingleCodePoint(current.node);
    reach(codePoint);
    if (codePoint != 0 && IsSingleStroke(codePoint)) continue;
    bool kept = codePoint != 0 && isComponent(codePoint);
    if (kept) expansion.components += codePoint;
    if (!queueParts(current.node, current.depth, kept) && !kept) ++expansion.droppedParts;
  }
  return expansion;
}
