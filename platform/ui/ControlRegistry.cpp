/*
 * Maps control kind names to factories. The constructor seeds TextBox and Label, Global builds one
 * shared instance on first use, and the transparent comparator lets lookups take a string_view.
 */
#include "platform/ui/ControlRegistry.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace kestrin::ui {

ControlRegistry::ControlRegistry() {
    Add("TextBox", [] { return std::make_unique<TextBox>(); });
    Add("Label", [] { return std::make_unique<Label>(); });
}

ControlRegistry& ControlRegistry::Global() {
    static ControlRegistry registry;
    return registry;
}

void ControlRegistry::Add(std::string kind, Factory factory) {
    // Adding a kind that is already registered replaces its factory.
    factories_[std::move(kind)] = std::move(factory);
}

bool ControlRegistry::Knows(std::string_view kind) const {
    return factories_.find(kind) != factories_.end();
}

std::unique_ptr<Control> ControlRegistry::Create(std::string_view kind) const {
    auto it = factories_.find(kind);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ControlRegistry::Kinds() const {
    std::vector<std::string> kinds;
    // Kinds come back sorted, in the map's key order.
    for (const auto& [kind, factory] : factories_)
        kinds.push_back(kind);
    return kinds;
}

} // namespace kestrin::ui
