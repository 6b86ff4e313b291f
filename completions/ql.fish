# SPDX-License-Identifier: MIT
# fish completion for ql, the alias of quillet.
complete -c ql -w quillet
