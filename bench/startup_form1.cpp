// Form1 as the program opens it, ending once it is painted.
#include "form1.h"
#include "until_painted.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1 window;
    return RunUntilPainted(window);
}
