#!/usr/bin/env python3
"""The migration gift's request as the activity service must receive it, worked out apart
from the client: the token is Python's hashlib MD5 of the command word, zone, account id,
character id and name run together, followed by the salt of the shipped client settings
(assets/settings/client.cfg, key migration_salt); each query value is percent-encoded as a
URL query value (every byte but the unreserved letters, digits and "-._~").

  migration_request.py PATH COMMAND ZONE ACCOUNT CHARID NAME   the request's path and query
  migration_request.py --token TEXT                            the token of a request text
"""
import hashlib
import os
import sys
import urllib.parse

SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                        "assets", "settings", "client.cfg")


def salt():
    with open(SETTINGS, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.partition("=")
            if key.strip() == "migration_salt":
                return value.strip()
    raise SystemExit("no migration_salt in " + SETTINGS)


def token(text):
    return hashlib.md5((text + salt()).encode("utf-8")).hexdigest()


def main(args):
    if len(args) == 2 and args[0] == "--token":
        print(token(args[1]))
        return 0
    if len(args) != 6:
        sys.stderr.write(__doc__)
        return 2
    path, command, zone, account, charid, name = args
    quote = lambda value: urllib.parse.quote(value, safe="")  # noqa: E731
    signed = token(command + zone + account + charid + name)
    print("%s/old.php?command=%s&serverid=%s&openid=%s&charid=%s&name=%s&token=%s" % (
        path, command, quote(zone), quote(account), quote(charid), quote(name), signed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
