#pragma once

#include "Erro.h"

// The error module of a library: one saved copy of the error being handled,
// shared by all the library's members.
class ModuloErro {
public:
    // First step of a handler: saves the error being handled (call it inside
    // a catch block); a non-empty text is appended to the description after
    // one blank.
    void CapturaErro(const QString& texto);
    // The same for an error the caller already holds.
    void CapturaErro(const Erro& erro, const QString& texto);
    // Last step of a handler: raises the saved error again with the text
    // appended to its source, nothing inserted between them.
    [[noreturn]] void LancaErro(const QString& texto) const;

    const Erro& salvo() const { return m_salvo; }

private:
    Erro m_salvo;
};

// The value-object library's own instance.
ModuloErro& errosCambrel();
