"""A loopback FTP server for the FTP tag tests: a user area with full rights and a read-only
anonymous area. Writes its port to the file named by the first argument, then serves until killed."""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

port_file, user_root, anonymous_root, user, password = sys.argv[1:6]

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, user_root, perm="elradfmwMT")
authorizer.add_anonymous(anonymous_root)
handler = FTPHandler
handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), handler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.address[1]))
import os
os.replace(port_file + ".tmp", port_file)
server.serve_forever()
