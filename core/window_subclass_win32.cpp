#include "core/window_subclass_win32.h"

#include <map>
#include <memory>
#include <vector>

#include "core/system_entry.h"

namespace sorane {
namespace {

struct Link {
  SubclassProcedure procedure;
  UINT_PTR id;
  DWORD_PTR data;
  bool removed;
};

// Links in the order they were added; they are called from the last one down. A link taken
// out while a message is on its way is only marked, and the chain is tidied once no message
// is, so the places of the others stay put meanwhile.
struct Chain {
  WNDPROC original = nullptr;
  std::vector<Link> links;
  std::size_t below = 0;  // links[0, below) are still to come for the message being handled
  int depth = 0;          // messages on their way through the chain
};

// Windows live on the user-interface thread, and so does this map; a chain stays at its
// address while new windows are added.
std::map<HWND, std::unique_ptr<Chain>>& Chains() {
  static std::map<HWND, std::unique_ptr<Chain>> chains;
  return chains;
}

Chain* ChainOf(HWND hwnd) {
  auto found = Chains().find(hwnd);
  return found == Chains().end() ? nullptr : found->second.get();
}

LRESULT CallingFrom(HWND hwnd, Chain& chain, std::size_t from, UINT message, WPARAM wparam,
                    LPARAM lparam) {
  while (from > 0) {
    const Link& link = chain.links[--from];
    if (link.removed) continue;
    chain.below = from;
    return link.procedure(hwnd, message, wparam, lparam, link.id, link.data);
  }
  chain.below = 0;
  return CallWindowProcW(chain.original, hwnd, message, wparam, lparam);
}

LRESULT CALLBACK ChainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

void Tidy(HWND hwnd, Chain& chain) {
  if (chain.depth > 0) return;
  std::erase_if(chain.links, [](const Link& link) { return link.removed; });
  if (!chain.links.empty()) return;
  if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ChainProc)) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.original));
  }
  Chains().erase(hwnd);
}

// Counts a message on its way through the chain, until it is back whichever way it returns.
class Nesting {
 public:
  explicit Nesting(Chain& chain) : chain_(chain), outer_(chain.below) { ++chain_.depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() {
    --chain_.depth;
    chain_.below = outer_;  // a message sent from inside a handler nests
  }

 private:
  Chain& chain_;
  std::size_t outer_;
};

LRESULT CALLBACK ChainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  Chain* chain = ChainOf(hwnd);
  if (!chain) return DefWindowProcW(hwnd, message, wparam, lparam);
  const LRESULT result = GuardedEntry<LRESULT>(0, [&] {
    const Nesting nesting(*chain);
    return CallingFrom(hwnd, *chain, chain->links.size(), message, wparam, lparam);
  });
  if (message == WM_NCDESTROY) {
    // The handle may come back for another window; nothing of this one may stay behind.
    for (Link& link : chain->links) link.removed = true;
  }
  Tidy(hwnd, *chain);
  return result;
}

}  // namespace

bool SubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data) {
  if (!IsWindow(hwnd) || !procedure) return false;
  Chain* chain = ChainOf(hwnd);
  if (!chain) {
    auto fresh = std::make_unique<Chain>();
    fresh->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainProc)));
    if (!fresh->original) return false;
    chain = fresh.get();
    Chains().emplace(hwnd, std::move(fresh));
  }
  for (Link& link : chain->links) {
    if (!link.removed && link.procedure == procedure && link.id == id) {
      link.data = data;
      return true;
    }
  }
  chain->links.push_back({procedure, id, data, false});
  return true;
}

bool UnsubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id) {
  Chain* chain = ChainOf(hwnd);
  if (!chain) return false;
  for (Link& link : chain->links) {
    if (!link.removed && link.procedure == procedure && link.id == id) {
      link.removed = true;
      Tidy(hwnd, *chain);
      return true;
    }
  }
  return false;
}

LRESULT CallNextSubclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(hwnd);
  if (!chain || chain->depth == 0) return DefWindowProcW(hwnd, message, wparam, lparam);
  const std::size_t here = chain->below;
  const LRESULT result = CallingFrom(hwnd, *chain, here, message, wparam, lparam);
  chain->below = here;
  return result;
}

}  // namespace sorane
