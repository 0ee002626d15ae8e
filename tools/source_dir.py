"""The command line of the checks that read a source tree (check-layers.py, check-links.py,
check-upward-interfaces.py): an optional SOURCE_DIR (default: the checkout the script is in),
--help (the script's docstring), and anything else refused with status 2 before anything is
read. Python's standard library only.
"""
import argparse
import os

CHECKOUT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def source_dir(script, doc, argv):
    """The source tree named by argv (sys.argv[1:]) as an absolute path."""
    parser = argparse.ArgumentParser(prog="tools/" + os.path.basename(script), description=doc,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source_dir", nargs="?", default=CHECKOUT, metavar="SOURCE_DIR",
                        help="the tree to check (default: the checkout this script is in)")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.source_dir):
        parser.error("%s is no folder" % args.source_dir)
    return os.path.abspath(args.source_dir)
