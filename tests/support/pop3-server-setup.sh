#!/bin/sh
# Prepares a minimal Dovecot POP3 server for tests on 127.0.0.1:PORT with one empty Maildir
# per account given as USER:PASSWORD (tests put messages into DIR/mail/USER/Maildir/new).
# POP3_UIDL_FORMAT may set the unique-id format. Start the server with
#   dovecot -F -c DIR/dovecot.conf &   (stop it with kill PID)
# It runs as root (as CI does); the mailboxes belong to nobody.
set -eu
D=${1:?usage: pop3-server-setup.sh DIR PORT USER:PASSWORD...}
PORT=${2:?usage: pop3-server-setup.sh DIR PORT USER:PASSWORD...}
shift 2
UIDL=${POP3_UIDL_FORMAT:-%08Xu%08Xv}
chmod 755 "$D"
mkdir -p "$D/run" "$D/state" "$D/mail"
cat > "$D/dovecot.conf" <<CONF
instance_name = test-pop3-$PORT
base_dir = $D/run
state_dir = $D/state
protocols = pop3
listen = 127.0.0.1
ssl = no
disable_plaintext_auth = no
auth_mechanisms = plain login
log_path = $D/dovecot.log
mail_location = maildir:$D/mail/%u/Maildir
pop3_uidl_format = $UIDL
passdb {
  driver = passwd-file
  args = scheme=PLAIN username_format=%u $D/users
}
userdb {
  driver = static
  args = uid=nobody gid=nogroup home=$D/mail/%u
}
service pop3-login {
  inet_listener pop3 {
    address = 127.0.0.1
    port = $PORT
  }
  inet_listener pop3s {
    port = 0
  }
}
CONF
: > "$D/users"
for account in "$@"; do
  user=${account%%:*}
  echo "$user:{PLAIN}${account#*:}" >> "$D/users"
  mkdir -p "$D/mail/$user/Maildir/new" "$D/mail/$user/Maildir/cur" "$D/mail/$user/Maildir/tmp"
done
chown -R nobody:nogroup "$D/mail"
