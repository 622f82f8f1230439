#!/bin/bash
# check_bad_sources.sh BUILDER: a bad source stops the build, is named, and leaves no dictionary.

builder=$1
source "$(dirname "$0")/../../scripts/lib/common.sh"
source scripts/lib/sources.sh

SOURCE_FOLDER=$(mktemp -d)
trap 'rm -r "$SOURCE_FOLDER"' EXIT

# expect_failure MESSAGE COMMAND...
expect_failure() {
    local output
    if output=$("${@:2}" 2>&1); then die "succeeded: ${*:2}"; fi
    [[ $output == *"$1"* ]] || die "expected \"$1\" but got: $output"
    [[ ! -e $SOURCE_FOLDER/output ]] || die "left output behind: ${*:2}"
}

build() { "$builder" "$SOURCE_FOLDER" resources/words "$SOURCE_FOLDER/output"; }
unpack_altered() { echo altered >words.txt; }

expect_failure "unihan-mappings.txt: is missing" build
echo nonsense >"$SOURCE_FOLDER/unihan-mappings.txt"
expect_failure "unihan-mappings.txt: too few fields" build
expect_failure "words.txt of sample is not as" fetch_source words altered sample 1.0 words.txt 0123
