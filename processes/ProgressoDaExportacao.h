#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class Andamento;

// An export's progress window: created on first use; after every change
// its percentage label shows the bar's value as "###,#" and "%" and the
// interface runs once; unloaded at the export's end. A value the bar
// refuses is ignored.
class ProgressoDaExportacao {
public:
    ProgressoDaExportacao();
    ~ProgressoDaExportacao();
    ProgressoDaExportacao(const ProgressoDaExportacao&) = delete;
    ProgressoDaExportacao& operator=(const ProgressoDaExportacao&) = delete;

    Andamento& janela();
    int32_t valor() const { return m_valor; }
    void setValor(int32_t valor);
    void setAcao(const QString& acao);
    void setTitulo(const QString& titulo);
    // Hidden and unloaded; the next use creates a new one.
    void descarregar();

private:
    void mostrar();

    std::unique_ptr<Andamento> m_janela;
    int32_t m_valor = 0;
};
