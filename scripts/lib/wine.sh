# Wine and Xvfb. Source it after common.sh.

WINE_LIB=/usr/lib/wine
WINE_WORK=$PWD/build/wine
export LC_ALL=C.UTF-8 WINEDEBUG=${WINEDEBUG:--all}
# No offers to fetch .NET or a browser, no desktop menu entries, no debugger waiting after a crash,
# and no system services, which take a minute to start under emulation.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe,services.exe='

install_wine() {
    install_packages wine wine64 xvfb fonts-wine fonts-wqy-microhei fonts-symbola python3
}

kernel_runs_i386() {
    /lib/ld-linux.so.2 --version &>/dev/null
}

install_wine32() {
    install_packages wine32:i386
    kernel_runs_i386 || install_packages qemu-user-static
}

# Wine starts its children through the `wine` beside its server, so an emulated loader needs a tree
# of its own. Without the reserved address space (-R) every process takes a minute to start.
make_emulated_wine32() {
    local tree=$1
    mkdir -p "$tree/lib/wine"
    cp "$WINE_LIB/wine" "$tree/lib/wine/loader"
    ln -sfn "$WINE_LIB/wineserver64" "$tree/lib/wine/wineserver"
    ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
    ln -sfn /usr/share "$tree/share"
    cat >"$tree/lib/wine/wine" <<'SCRIPT'
#!/bin/sh
export WINELOADERNOEXEC=1
exec qemu-i386-static -R 0x82000000 -0 "$0" "${0%/*}/loader" "$@"
SCRIPT
    chmod +x "$tree/lib/wine/wine"
}

# select_wine win64|win32: sets WINE to the loader of that width.
select_wine() {
    export WINEARCH=$1
    if [[ $WINEARCH == win64 ]]; then
        WINE=$WINE_LIB/wine64
    elif kernel_runs_i386; then
        WINE=$WINE_LIB/wine
    else
        WINE=$WINE_WORK/emulated/lib/wine/wine
        [[ -x $WINE ]] || make_emulated_wine32 "$WINE_WORK/emulated"
    fi
}

# start_display [WIDTHxHEIGHT]: starts a display that nobody else uses and points DISPLAY at it.
start_display() {
    local number
    read -r number < <(exec Xvfb -displayfd 1 -screen 0 "${1-1600x1000}x24" \
        -nolisten tcp -noreset -wr 2>/dev/null) || die "Xvfb did not start"
    DISPLAY_PID=$!
    export DISPLAY=:$number
}

# Ends the processes of WINEPREFIX.
stop_wine() {
    "$WINE_LIB/wineserver64" -k 2>/dev/null || true
    "$WINE_LIB/wineserver64" -w 2>/dev/null || true
}

PREFIX_SETUP=(scripts/lib/wine.reg scripts/lib/pinyin_font.py)

# Whether WINEPREFIX is to run 32-bit programs too: a 64-bit one can when Wine's 32-bit loader runs.
prefix_runs_32_bit() {
    [[ $WINEARCH == win64 && -x $WINE_LIB/wine ]] && kernel_runs_i386
}

# Makes WINEPREFIX unless it is there as it would be made now, and brings its settings, fonts and
# 32-bit programs up to date. What was kept in a prefix stays.
ensure_prefix() {
    local recipe runs_32_bit=false fonts=$WINEPREFIX/drive_c/windows/Fonts
    local kernel_32_bit=$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll
    if prefix_runs_32_bit; then runs_32_bit=true; fi
    recipe="$(sha256sum "${PREFIX_SETUP[@]}")"$'\n'"32-bit programs: $runs_32_bit"
    [[ ! -e $WINEPREFIX/ready || $(<"$WINEPREFIX/ready") != "$recipe" ]] || return 0
    announce "Setting up a Wine prefix ($WINEARCH)"
    mkdir -p "$WINEPREFIX"
    # Wine fills an empty prefix before it runs the first program, and updates one that has lost
    # its update stamp: so a prefix made while Wine could not run 32-bit programs gains them.
    if $runs_32_bit && [[ ! -e $kernel_32_bit ]]; then rm -f "$WINEPREFIX/.update-timestamp"; fi
    "$WINE" reg import scripts/lib/wine.reg &>"$WINEPREFIX/boot.log" ||
        die "Wine did not start: see $WINEPREFIX/boot.log"
    stop_wine
    ! $runs_32_bit || [[ -e $kernel_32_bit ]] ||
        die "Wine made no 32-bit system folder in $WINEPREFIX: see $WINEPREFIX/boot.log"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts"  # Title bar buttons.
    # Renamed into place: copies of the prefix may share the old file.
    python3 scripts/lib/pinyin_font.py /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
        "$fonts/pinyin.new" && mv "$fonts/pinyin.new" "$fonts/wqy-microhei-pinyin.ttf" ||
        die "cannot make the Chinese face"
    echo "$recipe" >"$WINEPREFIX/ready"
}

# Points WINEPREFIX at a throw-away copy of a clean prefix. Wine rewrites only the registry in
# place, so all else can be hard links.
use_scratch_prefix() {
    local template=$WINE_WORK/$WINEARCH
    WINEPREFIX=$template ensure_prefix
    SCRATCH_PREFIX=$(mktemp -d "$template-XXXXXX")
    export WINEPREFIX=$SCRATCH_PREFIX
    cp -al "$template/." "$WINEPREFIX"
    cp --remove-destination "$template"/*.reg "$WINEPREFIX"
}

INSTALL_FOLDER='C:\Program Files\ZAVU'

# Puts what scripts/build made into INSTALL_FOLDER of WINEPREFIX and registers the 64-bit DLL.
install_product() {
    local folder="$WINEPREFIX/drive_c/Program Files/ZAVU"
    rm -rf "$folder"
    cp -r build/dist/ZAVU "$folder"
    "$WINE" regsvr32 /s "$INSTALL_FOLDER\\zavu_ime.dll"
}

clean_up_wine() {
    [[ -z ${WINEPREFIX-} ]] || stop_wine
    [[ -z ${SCRATCH_PREFIX-} ]] || rm -rf "$SCRATCH_PREFIX"
    [[ -z ${DISPLAY_PID-} ]] || kill "$DISPLAY_PID"
}

unset WINEPREFIX
mkdir -p "$WINE_WORK"
trap clean_up_wine EXIT
