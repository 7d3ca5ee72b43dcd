#pragma once
// The program's document template: documents ".ujd" in a child frame whose first view is the
// folder tree (resource 131).

class CDocTemplate;

// A new template, or null while the document classes are not part of the program.
CDocTemplate* CreateOrbKeysDocTemplate();
