#pragma once

#include <QString>
#include <memory>

#include "LinhaSerial.h"

// How one request awaits its reply on the CBC04 line.
struct EsperaCBC04 {
    int leituras = 0;             // reads at most
    int pausaMs = 0;              // after each read that leaves the reply incomplete
    bool limparAntes = false;     // empty the receive buffer before writing
    bool cederAntesDeLer = false; // yield to the interface before every read
    bool cederAposEscrever = false;

    static EsperaCBC04 encerrante() { return {10, 100, false, true, false}; }
    // A reply left over from an earlier request must not pass for this one's.
    static EsperaCBC04 comando() { return {3, 500, true, false, false}; }
    static EsperaCBC04 status() { return {5, 100, true, false, false}; }
    static EsperaCBC04 registro(bool porNumero) { return {5, 100, true, false, porNumero}; }
};

// The serial link to the box: opens the line at the first request, writes
// each frame in one write (cp1252) and gathers the reply from as many reads
// as it arrives in, until its closing ")" or the bounded wait ends. Waits
// and yields go through the clock seam.
class EnlaceCBC04 {
public:
    explicit EnlaceCBC04(std::unique_ptr<LinhaSerial> linha);
    ~EnlaceCBC04();

    LinhaSerial& linha() { return *m_linha; }
    const LinhaSerial& linha() const { return *m_linha; }

    // The text gathered after writing the frame (possibly incomplete or empty).
    QString trocar(const QString& quadro, const EsperaCBC04& espera);
    // Writes the frame and reads nothing.
    void enviar(const QString& quadro);

    // A reply of that length framed by "(" and ")".
    static bool emolduradaCom(const QString& resposta, int tamanho);
    static bool emoldurada(const QString& resposta);

private:
    void abrirSeFechada();

    std::unique_ptr<LinhaSerial> m_linha;
};
