// The one registry of component classes. Every class is added by name in an explicit
// registration function (see src/Registration.h); nothing registers itself.
#pragma once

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
    void Add(const char* name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentInfo info;
        info.name = name;
        info.record = &InfoOf<T>();
        info.type = typeid(T);
        info.make = [] { return std::make_unique<T>(); };
        Insert(std::move(info));
    }
    const ComponentInfo* Find(std::string_view name) const;
    const ComponentInfo* Find(std::type_index type) const;
    const std::vector<ComponentInfo>& All() const { return infos_; }

private:
    void Insert(ComponentInfo info);
    std::vector<ComponentInfo> infos_;
};

// The process's registry, filled once by the registration function before any scene loads.
Registry& Components();

}  // namespace host
