# Settings that every build of the calculator shares: the desktop build and
# the page (web/) both read them from here.
set(MERTSALIN_WIKI_HOST "wiki.zurmala.example" CACHE STRING
    "Host of the community wiki that the \"other programs\" link points to")
