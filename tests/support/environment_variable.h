// An environment variable set, or unset, for the life of a test's object,
// and put back as it was at the end. Child processes inherit it.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

namespace kelno::test {

class EnvironmentVariable {
public:
    explicit EnvironmentVariable(std::string name) : name_(std::move(name)) {
        if (const char* value = getenv(name_.c_str())) saved_ = value;
    }
    ~EnvironmentVariable() {
        if (saved_) {
            setenv(name_.c_str(), saved_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    bool set(const std::string& value) const { return setenv(name_.c_str(), value.c_str(), 1) == 0; }
    bool unset() const { return unsetenv(name_.c_str()) == 0; }

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace kelno::test
