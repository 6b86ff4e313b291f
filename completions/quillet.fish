# SPDX-License-Identifier: MIT
# fish completion for quillet (ql wraps it).

complete -c quillet -s b -l one-byte-octal -d 'one-byte octal display'
complete -c quillet -s c -l one-byte-char -d 'one-byte character display'
complete -c quillet -s C -l canonical -d 'canonical hex+ASCII display'
complete -c quillet -s d -l two-bytes-decimal -d 'two-byte decimal display'
complete -c quillet -s o -l two-bytes-octal -d 'two-byte octal display'
complete -c quillet -s x -l two-bytes-hex -d 'two-byte hexadecimal display'
complete -c quillet -s e -l format -x -d 'format string to be used for displaying data'
complete -c quillet -s f -l format-file -r -F -d 'file that contains format strings'
complete -c quillet -l color -d 'interpret color formatting specifiers'
complete -c quillet -s n -l length -x -d 'interpret only length bytes of input'
complete -c quillet -s s -l skip -x -d 'skip offset bytes from the beginning'
complete -c quillet -s v -l no-squeezing -d 'output identical lines'
complete -c quillet -s r -l reverse -d 'turn a dump back into bytes'
complete -c quillet -l into -r -F -d 'with -r: write into file in place'
complete -c quillet -l endian -x -a 'little big' -d 'byte order of 2-, 4- and 8-byte units'
complete -c quillet -s h -l help -d 'display this help'
complete -c quillet -s V -l version -d 'display version'
# The color mode must be attached to its option, so -L is no short option to
# fish (which would take the letters after it for more options).
complete -c quillet -n 'string match -qr -- "^-(\$|L)" (commandline -ct)' -a -L -d 'interpret color formatting specifiers'
complete -c quillet -f -n 'string match -q -- "-L*" (commandline -ct)' -a '-Lauto -Lnever -Lalways'
complete -c quillet -f -n 'string match -q -- "--color=*" (commandline -ct)' -a '--color=auto --color=never --color=always'
