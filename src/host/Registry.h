// The registry of component classes. Every class is added in an explicit registration function
// (see src/Registration.h), one line per class, `r.Add<StartMove>()`; nothing registers itself.
// The registered name is the class's own, from its OSSIVANE_FIELDS line. A second class under a
// name already taken stops the program, naming both classes. Tests fill registries of their own.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"

namespace host {

struct ComponentInfo {
    std::string name;
    const RecordInfo* record = nullptr;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
};

class Registry {
public:
    template <class T>
    void Add() {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(HasFields<T>::value, "the class needs its own OSSIVANE_FIELDS line");
        ComponentInfo info;
        info.name = T::kTypeName;
        info.record = &InfoOf<T>();
        info.type = typeid(T);
        info.make = [] { return std::make_unique<T>(); };
        Insert(std::move(info));
    }
    const ComponentInfo* Find(std::string_view name) const;
    const ComponentInfo* Find(std::type_index type) const;
    const std::deque<ComponentInfo>& All() const { return infos_; }

private:
    // Adds the class; the same class again changes nothing, another class under a taken name is
    // fatal.
    void Insert(ComponentInfo info);
    std::deque<ComponentInfo> infos_;  // entries stay put as classes are added: components point at them
};

// The process's registry, filled once by the registration function before any scene loads, and
// the one a World reads unless it is given another.
Registry& Components();

}  // namespace host
