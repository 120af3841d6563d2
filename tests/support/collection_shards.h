// A table of collections cut into shards, each shard a test of its own, so
// that ctest runs them side by side. A collection row names its `file` and
// its number of `shards`, and whatever else its test reads.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "test_data.h"

namespace kelno::test {

// A collection row for a test that reads nothing more of it.
struct FileShards {
    const char* file;
    int shards;
};

template <class Collection>
struct Shard {
    Collection collection;
    int index;
};

template <class Collection, std::size_t size>
std::vector<Shard<Collection>> shards_of(const Collection (&collections)[size]) {
    std::vector<Shard<Collection>> all;
    for (const Collection& collection : collections) {
        for (int index = 0; index < collection.shards; ++index) all.push_back({collection, index});
    }
    return all;
}

template <class Collection>
void PrintTo(const Shard<Collection>& shard, std::ostream* out) {
    *out << shard.collection.file << " shard " << shard.index;
}

template <class Collection>
std::string shard_name(const testing::TestParamInfo<Shard<Collection>>& info) {
    return collection_name(info.param.collection.file) + "_" + std::to_string(info.param.index);
}

}  // namespace kelno::test
