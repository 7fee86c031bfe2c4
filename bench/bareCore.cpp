// The baseline of the hand-over benchmark: a QtCore program that starts and ends.
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return 0;
}
