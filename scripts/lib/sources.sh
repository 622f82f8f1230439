# Fetches the files that the word list is built from.

SOURCE_LIST=resources/words/sources.tsv
SOURCE_FOLDER=build/sources

has_checksum() {
    [[ -f $1 && $(sha256sum <"$1") == "$2  -" ]]
}

# A mirror drops a version when a point release replaces it. The newer package serves as well when
# the file we read is unchanged, which its checksum tells.
unpack_debian() {
    local package=$1 version=$2
    download() { apt-get -qq download "$package=$version" || apt-get -qq download "$package"; }
    download 2>/dev/null || { as_root apt-get -qq update && download; } || return
    dpkg-deb --extract ./*.deb .
}

unpack_npm() {
    command -v npm >/dev/null || install_packages npm
    npm pack --loglevel=error "$1@$2" >/dev/null && tar -xzf ./*.tgz --strip-components=1
}

# fetch_source NAME REGISTRY PACKAGE VERSION FILE CHECKSUM, a row of SOURCE_LIST.
fetch_source() {
    local target=$SOURCE_FOLDER/$1 registry=$2 package=$3 version=$4 checksum=$6
    local folder=$SOURCE_FOLDER/packages/$package
    local file=$folder/$5
    has_checksum "$target" "$checksum" && return

    if [[ ! -f $file ]]; then
        announce "Fetching $package $version"
        mkdir -p "$folder"
        (cd "$folder" && "unpack_$registry" "$package" "$version") >&2 ||
            die "cannot fetch $package $version"
    fi
    [[ -f $file ]] || die "$package $version lacks $5"
    if [[ $file == *.bz2 ]]; then bzip2 -dc "$file"; else cat "$file"; fi >"$target"
    has_checksum "$target" "$checksum" || die "$5 of $package is not as $SOURCE_LIST expects"
}

fetch_sources() {
    local row
    rm -rf "$SOURCE_FOLDER/packages"
    while IFS=$'\t' read -r -u 3 -a row; do
        [[ ${row[0]} == \#* ]] || fetch_source "${row[@]}"
    done 3<"$SOURCE_LIST"
    rm -rf "$SOURCE_FOLDER/packages"
}
