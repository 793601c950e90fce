# What ./play, ./check and CI share. Source it with the checkout as the working folder.

fail() {
    echo "$*" >&2
    exit 1
}

# Installs whatever is missing of packages.txt and of the packages given.
install_packages() {
    local installed package missing=() as_root=()
    command -v dpkg-query >/dev/null || {
        echo "This is not Debian: see packages.txt for what has to be installed." >&2
        return
    }
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in $(grep -v '^#' packages.txt) "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
    ninja -C "build/$preset" -j "${JOBS:-$(nproc)}" "$@"
}
