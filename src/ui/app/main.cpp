#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Vantro Lite\neleven everyday tools"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(320, 480);
    label.show();
    return QApplication::exec();
}
