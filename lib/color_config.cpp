// Placeholder until the color library lands.
