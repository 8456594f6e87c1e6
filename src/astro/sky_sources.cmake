# Sky computations: added here as they are written.
