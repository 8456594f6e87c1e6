# Component tests are added here.
