#!/usr/bin/env python3
# Placeholder until the end-to-end runner lands.
