#include "forms/Forms.h"

#include "forms/main/Unit1.h"
#include "forms/mascot/Unit4.h"
#include "forms/mascot/Unit5.h"
#include "forms/palette/Unit2.h"
#include "forms/palette/Unit3.h"

void createForms()
{
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form3->show(); // on the screen before the main window, ready to take balls from
    formQumbo = new TformQumbo;
    formQumboSpk = new TformQumboSpk;
}

void destroyForms()
{
    delete formQumboSpk;
    formQumboSpk = nullptr;
    delete formQumbo;
    formQumbo = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
