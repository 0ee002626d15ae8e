#!/usr/bin/env python3
"""A failed first start and the prompt it shows the player, through the host against the
loopback servers and the sample data (run by tools/demo.sh --run, which gives the host, its
resources, the server configuration's address and the run folder in the environment):

    startup_prompts.py CASE [--size WxH]

The run's writable folder is empty (a first install): the prompts draw on the layouts the
app ships (tests/world/make_demo_data.py, PACKAGED_LAYOUTS). Each case serves a server
configuration of its own, the demo's with one change, under <server>/CASE/qar.xml:

  version_redirect      the version address answers 302 (to the right text, which the
                        start does not follow): the network-error box; its OK ends the app
  version_over_cap      the version address answers 65 digits, one byte over the version
                        text's cap of 64: the network-error box; its OK ends the app
  other_system_version  the configuration publishes another system version, a store page
                        and a statistics address: the version-error box; its OK opens the
                        store page through the Android side, reports 302, and the start
                        stays stopped
  file_list_refused     the file list is 4 bytes claiming 2^20 records, which the start
                        refuses: after three refusals the passing prompt, and the tries go on

The prompts' texts are the game's own, typed here: a message box's text is its title and its
body joined by "_". The host's output goes to <run>/host.out and <run>/host.log, its pictures
and dumps to <run>/shots. Exit status 0 when every check holds.
"""
import argparse
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare_png  # noqa: E402
import flow_check  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
NETWORK_ERROR = "网络异常_请检测网络是否正常！"
VERSION_ERROR = "版本错误_是否下载最新版本?"
# The prompt after three failed transfers in a row (the start's own text).
RETRY_PROMPT = "网络连接不稳定，正在重新下载"
OTHER_SYSTEM_VERSION = "1.0.1"
STORE_PAGE = "/files/store/kesra.html"
STATISTICS = "/reply/200/statistics"
# Four bytes that claim 2^20 records of 144 bytes.
SHORT_FILE_LIST = b"\x00\x00\x10\x00"
SERVER_VERSION = "2"


def set_link(root, name, link):
    urls = root.find("./list[@var='url']")
    for entry in urls.findall("u"):
        if entry.get("name") == name:
            entry.set("link", link)
            return
    ElementTree.SubElement(urls, "u", {"name": name, "link": link})


def configure(case, root, base, server):
    """Changes the demo's configuration `root` for `case`; writes what the case serves."""
    channel = root.find("./list[@var='version']/v").get("channel")
    if case == "version_redirect":
        set_link(root, channel + "_and_versionHtmlUrl", base + "/redirect/version.html")
    elif case == "version_over_cap":
        set_link(root, channel + "_and_versionHtmlUrl", base + "/big/65")
    elif case == "other_system_version":
        root.find("./list[@var='version']/v").set("system_version", OTHER_SYSTEM_VERSION)
        set_link(root, channel + "_and_appdownload", base + STORE_PAGE)
        set_link(root, "statisticsURL", base + STATISTICS)
    elif case == "file_list_refused":
        set_link(root, channel + "_resUpdateUrl", base + "/files/short-res")
        os.makedirs(os.path.join(server, "short-res"), exist_ok=True)
        with open(os.path.join(server, "short-res", "flist.dat" + SERVER_VERSION), "wb") as f:
            f.write(SHORT_FILE_LIST)


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def picture_failures(shots, names):
    failures = flow_check.shot_failures(os.path.dirname(shots), names)
    for name in names:
        path = os.path.join(shots, name)
        if os.path.exists(path) and len(set(compare_png.read_png(path)[2])) < 2:
            failures.append("%s is of one colour" % name)
    return failures


def box_failures(dump_path, text):
    """The message box's title and body as the dump must show them."""
    title, body = text.split("_")
    lines = flow_check.read_lines(dump_path) if os.path.exists(dump_path) else []
    failures = []
    for line in ("ui_messagebox/txt_title\t" + title, "ui_messagebox/txt_detail\t" + body):
        if line not in lines:
            failures.append("%s lacks the line %r" % (os.path.basename(dump_path), line))
    return failures


def check_network_error(case, run, requests, out):
    shots = os.path.join(run, "shots")
    failures = box_failures(os.path.join(shots, "network_error.txt"), NETWORK_ERROR)
    failures += picture_failures(shots, ["network_error.png"])
    if os.path.exists(os.path.join(shots, "after_ok.png")):
        failures.append("the application still ran after the box's OK")
    if "kesra: start-up finished" not in out:
        failures.append("the start-up did not complete")
    if "kesra: screen ui_login" in out:
        failures.append("the login screen was shown after a failed start")
    if "flist.dat" in requests:
        failures.append("a file list was asked for after the version check failed")
    asked = "GET /redirect/version.html" if case == "version_redirect" else "GET /big/65"
    if asked not in requests:
        failures.append("the version address was not asked (%s)" % asked)
    if case == "version_redirect" and "GET /files/version.html" in requests:
        failures.append("the start followed the version address's redirection")
    return failures


def check_version_error(case, run, requests, out):
    shots = os.path.join(run, "shots")
    failures = box_failures(os.path.join(shots, "version_error.txt"), VERSION_ERROR)
    failures += picture_failures(shots, ["version_error.png", "after_ok.png"])
    after = flow_check.read_lines(os.path.join(shots, "after_ok.txt")) \
        if os.path.exists(os.path.join(shots, "after_ok.txt")) else []
    for line in after:
        if line.startswith(("ui_messagebox/", "ui_login/")):
            failures.append("after the OK the dump holds %r" % line)
    base = os.environ["KESRA_DEMO_SERVER_CONFIG"].rsplit("/files/", 1)[0]
    if "[DesktopAndroidBridge] open URL: " + base + STORE_PAGE not in read_text(
            os.path.join(run, "host.log")):
        failures.append("the OK did not open the store page %s" % (base + STORE_PAGE))
    last_post = read_text(os.path.join(run, "server", "last_post"))
    if not last_post.startswith("key=statistics&value=302&"):
        failures.append("the last statistics report is not 302: %r" % last_post[:40])
    for state in range(3, 18):
        if "kesra: start-up state %d:" % state in out:
            failures.append("the start went on to state %d" % state)
    if "version.html" in requests or "flist.dat" in requests:
        failures.append("the start fetched a version or a file list")
    return failures


def check_retry_prompt(case, run, requests, out):
    failures = picture_failures(os.path.join(run, "shots"), ["retry_prompt.png"])
    tries = requests.count("GET /files/short-res/flist.dat" + SERVER_VERSION)
    if tries < 4:
        failures.append("the file list was asked %d times, not 4 or more" % tries)
    if os.path.exists(os.path.join(run, "writable", "KESRA_resources", "flist.dat")):
        failures.append("the refused file list was stored")
    for state in (6, 7, 8, 11):
        if "kesra: start-up state %d:" % state in out:
            failures.append("the start went on to state %d with a refused file list" % state)
    return failures


CASES = {
    "version_redirect": ("startup_network_error.txt", check_network_error),
    "version_over_cap": ("startup_network_error.txt", check_network_error),
    "other_system_version": ("startup_version_error.txt", check_version_error),
    "file_list_refused": ("startup_retry_prompt.txt", check_retry_prompt),
}


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--size", default="640x960")
    args = parser.parse_args(argv[1:])
    run = os.environ["KESRA_DEMO_RUN"]
    config_url = os.environ["KESRA_DEMO_SERVER_CONFIG"]
    base = config_url.rsplit("/files/", 1)[0]
    server = os.path.join(run, "server")
    # The server's root outlives the demo's runs: only this run's requests count.
    for kept in ("requests.log", "last_post"):
        if os.path.exists(os.path.join(server, kept)):
            os.remove(os.path.join(server, kept))
    tree = ElementTree.parse(os.path.join(server, "qar.xml"))
    configure(args.case, tree.getroot(), base, server)
    os.makedirs(os.path.join(server, args.case), exist_ok=True)
    tree.write(os.path.join(server, args.case, "qar.xml"), encoding="UTF-8",
               xml_declaration=True)

    script, check = CASES[args.case]
    command = [os.environ["KESRA_DEMO_HOST"], "--fast", "--draw-every", "10",
               "--size", args.size, "--script", os.path.join(DATA, script),
               "--resources", os.environ["KESRA_DEMO_RESOURCES"],
               "--writable", os.path.join(run, "writable") + "/",
               "--out", os.path.join(run, "shots"),
               "--server-config", "%s/files/%s/qar.xml" % (base, args.case)]
    with open(os.path.join(run, "host.out"), "wb") as out, \
            open(os.path.join(run, "host.log"), "wb") as log:
        status = subprocess.run(command, stdout=out, stderr=log, timeout=240).returncode
    out = read_text(os.path.join(run, "host.out"))
    failures = [] if status == 0 else ["the host ended with %d" % status]
    failures += check(args.case, run, read_text(os.path.join(server, "requests.log")), out)
    for failure in failures:
        print("startup_prompts %s: %s" % (args.case, failure))
    if not failures:
        print("startup_prompts %s: the prompt was shown and did its work" % args.case)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
