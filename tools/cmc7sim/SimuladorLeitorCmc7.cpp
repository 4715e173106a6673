/*
 * Plays a cheque reader over a pseudo-terminal: the constructor opens the pair and makes it raw,
 * passar frames the digits and sends them in pieces through enviar, and desligar closes the
 * sending end, after which enviar throws.
 */
#include "SimuladorLeitorCmc7.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

SimuladorLeitorCmc7::SimuladorLeitorCmc7()
{
    char nome[256] = {};
    if (openpty(&m_mestre, &m_escravo, nome, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty");
    // Raw, so the bytes arrive as sent.
    termios modo{};
    tcgetattr(m_escravo, &modo);
    cfmakeraw(&modo);
    tcsetattr(m_escravo, TCSANOW, &modo);
    m_dispositivo = QString::fromLocal8Bit(nome);
}

SimuladorLeitorCmc7::~SimuladorLeitorCmc7()
{
    close(m_escravo);
    desligar();
}

QByteArray SimuladorLeitorCmc7::emMoldura(const QString& digitos)
{
    const QByteArray d = digitos.toLatin1();
    // For example 00102346, 0180045675 and 300123456782 between their marks: 35 bytes with the
    // carriage return.
    return '<' + d.left(8) + '<' + d.mid(8, 10) + '>' + d.mid(18) + ":\r";
}

QByteArray SimuladorLeitorCmc7::ruido(int quantos)
{
    static const char bytes[] = {'\x00', '\xff', '\x1b', '\x7f', '\x80', '\xa0', '?', '\x15', '\x8d', '\xfe', '~'};
    QByteArray r;
    for (int i = 0; i < quantos; ++i)
        r += bytes[size_t(i) % sizeof bytes];
    return r;
}

void SimuladorLeitorCmc7::passar(const QString& digitos, int pedacos)
{
    const QByteArray linha = emMoldura(digitos);
    // Rounded up, so 35 bytes in 4 pieces go as 9, 9, 9 and 8. pedacos must be at least 1.
    const qsizetype tamanho = (linha.size() + pedacos - 1) / pedacos;
    for (qsizetype i = 0; i < linha.size(); i += tamanho) {
        enviar(linha.mid(i, tamanho));
        tcdrain(m_mestre);
    }
}

void SimuladorLeitorCmc7::enviar(const QByteArray& bytes)
{
    qsizetype enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t n = write(m_mestre, bytes.constData() + enviados, size_t(bytes.size() - enviados));
        if (n <= 0)
            throw std::runtime_error("write");
        // write may take only part of the bytes.
        enviados += n;
    }
}

void SimuladorLeitorCmc7::desligar()
{
    if (m_mestre >= 0)
        close(m_mestre);
    // Makes a second call, such as the destructor's, do nothing.
    m_mestre = -1;
}
