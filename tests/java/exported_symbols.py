#!/usr/bin/env python3
"""Checks the names libkesra.so exports (`nm -D --defined-only`) against the names the Android
side looks up: the native methods of its classes under the JNI naming rule, the plain-named
notification calls, and JNI_OnLoad, which the Java machine calls when it loads the library.
Nothing else may be exported. The library must still hold the game's start-up, which nothing
exported reaches: its symbol table (when it is not stripped) names the application object's
launch.

    exported_symbols.py NM LIBRARY [--jni]

--jni: the library was built with the JDK's headers, so the JNI exports are expected too.
"""
import subprocess
import sys

# The native methods of com.vandor.kesra.Platform and com.vandor.kesra.VideoView.
JNI_EXPORTS = {
    "Java_com_vandor_kesra_Platform_loginPlatformOK",
    "Java_com_vandor_kesra_Platform_loginPlatformFail",
    "Java_com_vandor_kesra_Platform_nativeSendCanAutoLoginParam",
    "Java_com_vandor_kesra_Platform_setSystemInfo",
    "Java_com_vandor_kesra_Platform_setPlatformParam",
    "Java_com_vandor_kesra_Platform_openPayViewOK",
    "Java_com_vandor_kesra_Platform_openExitGameUI",
    "Java_com_vandor_kesra_Platform_exitGame",
    "Java_com_vandor_kesra_Platform_logoutGame",
    "Java_com_vandor_kesra_Platform_switchPlayer",
    "Java_com_vandor_kesra_VideoView_onPlayVideoEnd",
    "JNI_OnLoad",
}
PLAIN_EXPORTS = {"java_push", "java_removePush"}
START_UP = "AppDelegate::applicationDidFinishLaunching()"


def exported(nm, library):
    listing = subprocess.run([nm, "-D", "--defined-only", library], check=True,
                             capture_output=True, text=True).stdout
    names = set()
    for line in listing.splitlines():
        fields = line.split()
        if fields:
            names.add(fields[-1].split("@")[0])
    return names


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    expected = set(PLAIN_EXPORTS)
    if "--jni" in sys.argv[3:]:
        expected |= JNI_EXPORTS
    names = exported(sys.argv[1], sys.argv[2])
    missing = sorted(expected - names)
    extra = sorted(names - expected)
    for name in missing:
        print(f"missing export: {name}")
    for name in extra[:50]:
        print(f"unexpected export: {name}")
    if len(extra) > 50:
        print(f"... and {len(extra) - 50} more unexpected exports")
    local = subprocess.run([sys.argv[1], "-C", sys.argv[2]], capture_output=True, text=True)
    has_symbols = local.returncode == 0 and local.stdout.strip()
    if has_symbols and START_UP not in local.stdout:
        print(f"the start-up is missing: no {START_UP}")
        sys.exit(1)
    if missing or extra:
        sys.exit(1)
    print(f"{len(names)} exports, as expected")


if __name__ == "__main__":
    main()
