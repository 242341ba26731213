@echo off
rem Starts Vantorix with the 3Dfx Glide renderer.
vantorix.exe -glide %*
