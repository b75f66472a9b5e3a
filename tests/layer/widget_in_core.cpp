// Compiled with the include path of kavelo_core; must fail to compile.
#include <QtWidgets/QWidget>
int probe() { return 0; }
