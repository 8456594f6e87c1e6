# Sky computation tests are added here.
