// Builds the shipped dictionaries from the fetched sources and the hand-kept tables.

#include <cstdio>
#include <exception>

#include "lexicon/main_dict.h"
#include "tools/word_list/aux_lists.h"
#include "tools/word_list/character_records.h"
#include "tools/word_list/word_records.h"
#include "userdata/aux_formats.h"

namespace zavu {
namespace {

// One output file, complete in memory. fileName is a bare pointer, so it must outlive the product,
// as the string literals passed here do.
struct Product {
    const char* fileName;
    std::size_t entries;
    std::string bytes;
};

Product auxProduct(const char* fileName, const AuxEntryTable& table) {
    return {fileName, table.size(), writeAuxBinary(table)};
}

std::vector<Product> makeProducts(const Sources& sources, const Tables& tables,
                                  Omissions& omissions) {
    const Usage usage(sources, tables);
    const Characters characters = collectCharacters(sources, tables, usage, omissions);
    const std::vector<Word> words = collectWords(sources, tables, usage, characters, omissions);
    RecordList records(omissions);
    // Characters go in before words. Ties in frequency go to the earlier record, so swapping these
    // calls could change which one the engine picks.
    addCharacterRecords(records, characters, words, tables);
    addWordRecords(records, words, tables);
    // Built from the same entries, in the same order, as the .dic below, so the two files belong
    // together.
    const std::vector<char> index = build_index(records.entries());
    return {
        {"lanwxingy.dic", records.entries().size(), serializeMainDict(records.entries())},
        {"lanwxingy.idx", records.entries().size(), {index.begin(), index.end()}},
        auxProduct("bh.dic", makeStrokeList(characters)),
        auxProduct("en.dic", makeEnglishList(sources, usage, characters)),
        auxProduct("tong.dic", makeSynonymList(sources, words)),
    };
}

void build(const Path& sourceFolder, const Path& tableFolder, const Path& outputFolder) {
    Omissions omissions;
    const Tables tables = readTables(tableFolder);
    // makeProducts returns before the first file is written, so a source that cannot be read
    // leaves the output folder untouched. A failed write ends the loop with the earlier products
    // already replaced.
    for (const Product& product : makeProducts(readSources(sourceFolder), tables, omissions)) {
        const Path path = outputFolder / product.fileName;
        if (!replaceFile(path, product.bytes)) throw FileError(path, "cannot be written");
        std::printf("%s: %zu entries\n", product.fileName, product.entries);
    }
    // The counts are complete only once makeProducts has run.
    for (const auto& [what, count] : omissions) {
        std::printf("left out: %d %s\n", count, what.c_str());
    }
}

}  // namespace
}  // namespace zavu

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: zavu_word_list SOURCE_FOLDER TABLE_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    // A FileError or other standard exception ends here as one line on stderr and status 1; status
    // 2 is kept for a wrong number of arguments.
    try {
        zavu::build(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
